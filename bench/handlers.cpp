// The time of single user actions, each one handler call timed alone: the window is brought
// into the state the action needs outside the timed region, and the event loop runs between
// repetitions as it would between two clicks. Offscreen, on the default data where it lies, with
// message boxes going to the recording fakes so that nothing waits for a user.
#include "form_driver.h"
#include "message_texts.h"

#include "bench_environment.h"
#include "exercises/flash_cards.h"
#include "exercises/matching.h"
#include "exercises/self_test.h"
#include "quiz_data/quiz_state.h"
#include "shell/application_setup.h"
#include "widgets/layout_scale.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

using vexlore::MDIForm1;
using vexlore::QuizState;

namespace {

constexpr int SlotsPerPage = 4;

// The main window alone, started on the default data.
struct MainWindowOnData {
    AppFixture app;
    MainWindowDriver main{app.Folder()};
};

// The windows the benchmarks drive, opened on first use and kept across repetitions. They go
// before the application does.
struct Fixtures {
    std::unique_ptr<FormDriver<vexlore::Form2>> learn1;
    std::unique_ptr<FormDriver<vexlore::Form1>> learn2Pages;
    std::unique_ptr<FormDriver<vexlore::Form1>> learn2Matches;
    int nextPairSlot = SlotsPerPage;
    std::unique_ptr<FormDriver<vexlore::Form3>> selfTest;
    std::unique_ptr<MainWindowOnData> mainWindow;
};
std::unique_ptr<Fixtures> fixtures;

// The window that `command` opens; a new one is also Started, so that its first Next shows the
// first flag of a run.
template <typename Form>
FormDriver<Form>& Opened(std::unique_ptr<FormDriver<Form>>& driver, const char* command, void (Form::*start)())
{
    if (!driver) {
        driver = std::make_unique<FormDriver<Form>>(command);
        (driver->form->*start)();
    }
    return *driver;
}

// Times one call of `handler`, then lets the event loop run (repaints, queued updates) outside
// the clock.
template <typename Handler>
void TimeOnce(benchmark::State& state, Handler&& handler)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    handler();
    const Clock::time_point end = Clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    QCoreApplication::processEvents();
}

void Learn1Next(benchmark::State& state)
{
    auto& learn1 = Opened(fixtures->learn1, "mnuField1", &vexlore::Form2::Command1_Click);
    for (auto _ : state) {
        if (learn1.Quiz().AlphaCount >= QuizState::LastPosition)
            learn1.form->Command1_Click();
        TimeOnce(state, [&] { learn1.form->Command2_Click(); });
    }
}

void Learn2Page(benchmark::State& state)
{
    auto& learn2 = Opened(fixtures->learn2Pages, "mnufield2", &vexlore::Form1::Command4_Click);
    for (auto _ : state) {
        if (learn2.Quiz().AlphaCount + SlotsPerPage - 1 > QuizState::LastPosition)
            learn2.form->Command4_Click();
        TimeOnce(state, [&] { learn2.form->Command2_Click(); });
    }
}

void SelfTestNext(benchmark::State& state)
{
    auto& selfTest = Opened(fixtures->selfTest, "xself", &vexlore::Form3::Command1_Click);
    for (auto _ : state) {
        if (selfTest.Quiz().AlphaCount >= QuizState::LastPosition)
            selfTest.form->Command1_Click();
        TimeOnce(state, [&] { selfTest.form->Command2_Click(); });
    }
}

// The name click that completes a pair whose flag is already picked: the "Corect" message,
// the name label shown, both buttons hidden.
void Learn2MatchClick(benchmark::State& state)
{
    auto& learn2 = Opened(fixtures->learn2Matches, "mnufield2", &vexlore::Form1::Command4_Click);
    int& slot = fixtures->nextPairSlot;
    for (auto _ : state) {
        if (slot == SlotsPerPage) {
            if (learn2.Quiz().AlphaCount + SlotsPerPage - 1 > QuizState::LastPosition)
                learn2.form->Command4_Click();
            learn2.form->Command2_Click();
            learn2.Shown().clear();
            slot = 0;
        }
        learn2.form->Option1_Click(static_cast<short>(slot));
        const auto nameButton = static_cast<short>(learn2.Quiz().ChoiceOrder.at(static_cast<std::size_t>(slot)));
        TimeOnce(state, [&] { learn2.form->Option2_Click(nameButton); });
        if (learn2.Shown().value(learn2.Shown().size() - 1) != MessageText::PairFound)
            state.SkipWithError("the name click completed no pair");
        ++slot;
    }
}

// Opening an exercise window from the main menu: the window made, its list read, shown
// maximised. It is closed again outside the timed region.
template <void (MDIForm1::*Command)(), MDIForm1::Child child>
void OpenWindow(benchmark::State& state)
{
    if (!fixtures->mainWindow)
        fixtures->mainWindow = std::make_unique<MainWindowOnData>();
    MDIForm1& window = *fixtures->mainWindow->main.window;
    for (auto _ : state) {
        TimeOnce(state, [&] { (window.*Command)(); });
        if (!window.Window(child))
            state.SkipWithError("the command opened no window");
        window.CloseWindow(child);
        MainWindowDriver::Settle();
    }
}

// Learn 1 laid out again for a new room, its flag drawn again: a Learn 1 window of its own, with
// its layout's scale as the main window gives it, given the room of a projector's screen and of
// the design's in turn, so that every call changes the scale.
void Learn1Relayout(benchmark::State& state)
{
    if (!fixtures->mainWindow)
        fixtures->mainWindow = std::make_unique<MainWindowOnData>();
    MDIForm1& main = *fixtures->mainWindow->main.window;
    vexlore::Form2 form(main.Quiz(), main.Pictures(), fixtures->mainWindow->main.fake.platform);
    form.Form_Load();
    form.Command1_Click();
    form.Command2_Click();
    new vexlore::LayoutScale(form, [&] { main.Pictures().Redraw(form); });
    form.show();
    const QSize rooms[] = {QSize(1920, 1055), QSize(1024, 743)};
    const double scales[] = {1.5, 1.0};
    int turn = 0;
    for (auto _ : state) {
        const int at = turn++ % 2;
        TimeOnce(state, [&] {
            form.resize(rooms[at]);
            // The new scale is drawn once the resize's own events have run.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        });
        if (vexlore::LayoutScale::Of(form) != scales[at])
            state.SkipWithError("the resize did not change the scale");
    }
}

double Max(const std::vector<double>& values)
{
    return values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
}

void Register(const char* name, void (*function)(benchmark::State&))
{
    benchmark::RegisterBenchmark(name, function)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->ComputeStatistics("max", Max)
        ->DisplayAggregatesOnly(true);
}

} // namespace

int main(int argc, char* argv[])
{
    SetUpBenchEnvironment();
    QApplication app(argc, argv);
    vexlore::SetUpApplication();
    fixtures = std::make_unique<Fixtures>();

    Register("Learn 1 Next", Learn1Next);
    Register("Learn 2 page", Learn2Page);
    Register("Self Test Next", SelfTestNext);
    Register("Learn 2 match click", Learn2MatchClick);
    Register("open Learn 1", OpenWindow<&MDIForm1::mnuField1_Click, MDIForm1::Child::Learn1>);
    Register("open Learn 2", OpenWindow<&MDIForm1::mnufield2_Click, MDIForm1::Child::Learn2>);
    Register("open Self Test", OpenWindow<&MDIForm1::xself_Click, MDIForm1::Child::SelfTest>);
    Register("Learn 1 relayout", Learn1Relayout);

    // Many single-call repetitions by default; a --benchmark_repetitions given later wins.
    std::string repetitions = "--benchmark_repetitions=100";
    std::vector<char*> args(argv, argv + argc);
    args.insert(args.begin() + 1, repetitions.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fixtures.reset();
    return 0;
}
