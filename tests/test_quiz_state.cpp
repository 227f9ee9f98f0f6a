#include "folder_files.h"
#include "scripted_random.h"

#include "failure/failure.h"
#include "files/file_lookup.h"
#include "quiz_data/clock_random.h"
#include "quiz_data/quiz_state.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <array>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

using vexlore::ClockRandom;
using vexlore::Failure;
using vexlore::InOrderScript;
using vexlore::QuizState;
using vexlore::ScriptedRandom;

namespace fs = std::filesystem;

namespace {

template <std::size_t N>
bool IsPermutationOfFirst(const std::array<int, N>& order, int n)
{
    std::vector<int> values(order.begin(), order.begin() + n);
    std::sort(values.begin(), values.end());
    std::vector<int> expected(static_cast<std::size_t>(n));
    std::iota(expected.begin(), expected.end(), 0);
    return values == expected;
}

// Exactly the draws that constructing a state takes: the list order, then the choice order.
std::vector<float> ConstructionScript()
{
    std::vector<float> script = InOrderScript(QuizState::ListLength);
    const std::vector<float> choices = InOrderScript(4);
    script.insert(script.end(), choices.begin(), choices.end());
    return script;
}

// A state on a scripted generator that holds no more values than construction takes. The state
// hands its name rule and preferred list to the file layer, whose own tests run the program's
// rule; here the rule that folds ASCII letters shows that they are handed on.
struct ScriptedState {
    ScriptedRandom Random{ConstructionScript()};
    QuizState State;

    explicit ScriptedState(fs::path appFolder, std::string preferredList = "")
        : State(std::move(appFolder), vexlore::AsciiCaseKey, std::move(preferredList), Random)
    {
    }
};

} // namespace

// The shared quiz state: the names it reads, its random orders and what seeds them.
class TestQuizState : public QObject {
    Q_OBJECT

private slots:
    void readsThirteenNames();
    void handsOnItsRuleAndPreferredList_data();
    void handsOnItsRuleAndPreferredList();
    void failedReadKeepsTheNames_data();
    void failedReadKeepsTheNames();

    void shufflesArePermutations();
    void ordersArePermutationsBeforeAnyStart();
    void onlyChoiceShuffleSeeds();
    void shuffleIntoFillsOnlyTheCallersSlots();
    void firstPlaceIsFair();
};

void TestQuizState::readsThirteenNames()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WriteFile(FolderOf(dir) / "Provinces.txt", NumberedNames(14));

    ScriptedState fixture(FolderOf(dir));
    QuizState& state = fixture.State;
    for (std::size_t i = 0; i < state.ProvinceNames.size(); ++i)
        state.ProvinceNames[i] = "kept " + std::to_string(i);

    state.ReadProvinceList("/Provinces.txt");

    for (int i = 0; i < QuizState::ListLength; ++i)
        QCOMPARE(state.ProvinceNames[static_cast<std::size_t>(i)], "Name " + std::to_string(i));
    for (std::size_t i = QuizState::ListLength; i < state.ProvinceNames.size(); ++i)
        QCOMPARE(state.ProvinceNames[i], "kept " + std::to_string(i));
}

// The windows ask with a leading slash; the list is found by the state's rule, and its preferred
// list is read where it stands.
void TestQuizState::handsOnItsRuleAndPreferredList_data()
{
    QTest::addColumn<QString>("englishOnDisk"); // holds "English" and 12 more names
    QTest::addColumn<QString>("frenchOnDisk");  // holds "Name 0" to "Name 12"; none when empty
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("preferred");
    QTest::addColumn<QString>("first");         // the first name read

    QTest::newRow("asked list in another letter case") << "provinces.txt" << QString() << "/Provinces.txt" << QString()
                                                       << "English";
    QTest::newRow("asked list in upper case") << "PROVINCES.TXT" << QString() << "/provinces.txt" << QString()
                                              << "English";
    QTest::newRow("preferred list there") << "Provinces.txt" << "Provinces_fr.txt" << "/Provinces.txt"
                                          << "Provinces_fr.txt" << "Name 0";
    QTest::newRow("preferred list in another letter case") << "Provinces.txt" << "PROVINCES_FR.TXT" << "/Provinces.txt"
                                                           << "Provinces_fr.txt" << "Name 0";
    QTest::newRow("no preferred list there") << "Provinces.txt" << QString() << "/Provinces.txt"
                                             << "Provinces_fr.txt" << "English";
}

void TestQuizState::handsOnItsRuleAndPreferredList()
{
    QFETCH(QString, englishOnDisk);
    QFETCH(QString, frenchOnDisk);
    QFETCH(QString, asked);
    QFETCH(QString, preferred);
    QFETCH(QString, first);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WriteFile(FolderOf(dir) / englishOnDisk.toStdString(), "English\n" + NumberedNames(12));
    if (!frenchOnDisk.isEmpty())
        WriteFile(FolderOf(dir) / frenchOnDisk.toStdString(), NumberedNames(13));

    ScriptedState fixture(FolderOf(dir), preferred.toStdString());
    fixture.State.ReadProvinceList(asked.toStdString());
    QCOMPARE(QString::fromStdString(fixture.State.ProvinceNames[0]), first);
    QCOMPARE(fixture.State.ProvinceNames[12], std::string(first == "English" ? "Name 11" : "Name 12"));
}

void TestQuizState::failedReadKeepsTheNames_data()
{
    QTest::addColumn<int>("names"); // in the list; none at all when negative

    QTest::newRow("no list") << -1;
    QTest::newRow("empty list") << 0;
    QTest::newRow("one name") << 1;
    QTest::newRow("twelve names") << 12;
}

void TestQuizState::failedReadKeepsTheNames()
{
    QFETCH(int, names);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (names >= 0)
        WriteFile(FolderOf(dir) / "provinces.txt", NumberedNames(names));

    ScriptedState fixture(FolderOf(dir));
    QuizState& state = fixture.State;
    for (std::size_t i = 0; i < state.ProvinceNames.size(); ++i)
        state.ProvinceNames[i] = "before " + std::to_string(i);
    const auto before = state.ProvinceNames;

    try {
        state.ReadProvinceList("/Provinces.txt");
        QFAIL("a list too short to read was accepted");
    } catch (const Failure&) {
    }
    QVERIFY(state.ProvinceNames == before);
}

void TestQuizState::shufflesArePermutations()
{
    ClockRandom random;
    QuizState state("unused", vexlore::AsciiCaseKey, "", random);
    for (int run = 0; run < 2000; ++run) {
        state.ShuffleProvinces();
        state.ShuffleChoices();
        QVERIFY(IsPermutationOfFirst(state.RandomOrder, QuizState::ListLength));
        QCOMPARE(state.RandomOrder[13], 0);
        QVERIFY(IsPermutationOfFirst(state.ChoiceOrder, 4));
        QCOMPARE(state.ChoiceOrder[4], 0);
    }
}

// A window may press Next before any Start: the orders it reads then are whole orders already,
// and the rest of the state is empty.
void TestQuizState::ordersArePermutationsBeforeAnyStart()
{
    for (int run = 0; run < 50; ++run) {
        ClockRandom random;
        const QuizState state("app", vexlore::AsciiCaseKey, "", random);
        QVERIFY(IsPermutationOfFirst(state.RandomOrder, QuizState::ListLength));
        QCOMPARE(state.RandomOrder[13], 0);
        QVERIFY(IsPermutationOfFirst(state.ChoiceOrder, 4));
        QCOMPARE(state.ChoiceOrder[4], 0);

        QCOMPARE(state.AlphaCount, 0);
        QCOMPARE(state.RandomCount, 0);
        QCOMPARE(state.PickedFlag, 0);
        QCOMPARE(state.PickedName, 0);
        QVERIFY(std::all_of(state.ProvinceNames.begin(), state.ProvinceNames.end(),
                            [](const std::string& name) { return name.empty(); }));
    }
}

void TestQuizState::onlyChoiceShuffleSeeds()
{
    std::vector<float> script = ConstructionScript();
    const std::vector<float> more = ConstructionScript();
    script.insert(script.end(), more.begin(), more.end());
    ScriptedRandom random(script);
    QuizState state("app", vexlore::AsciiCaseKey, "", random);
    const std::string afterConstruction = random.Events();

    state.ShuffleProvinces();
    QCOMPARE(random.Events(), afterConstruction + std::string(13, 'D'));
    state.ShuffleChoices();
    QCOMPARE(random.Events(), afterConstruction + std::string(13, 'D') + "S" + std::string(4, 'D'));
}

// A shuffle into the caller's own slots draws from the same generator, without seeding, and
// leaves every shared slot alone.
void TestQuizState::shuffleIntoFillsOnlyTheCallersSlots()
{
    std::vector<float> script = ConstructionScript();
    script.insert(script.end(), {0.7f, 0.1f, 0.3f, 0.5f, 0.9f});
    ScriptedRandom random(script);
    QuizState state("app", vexlore::AsciiCaseKey, "", random);
    const std::string afterConstruction = random.Events();
    const auto randomOrder = state.RandomOrder;
    const auto choiceOrder = state.ChoiceOrder;

    std::array<int, 5> order{};
    state.ShuffleInto(order);
    QVERIFY((order == std::array<int, 5>{3, 0, 1, 2, 4}));
    QCOMPARE(random.Events(), afterConstruction + std::string(5, 'D'));
    QVERIFY(state.RandomOrder == randomOrder);
    QVERIFY(state.ChoiceOrder == choiceOrder);
}

// With the program's own generator, every province comes first in the random order about as
// often as any other, and every name takes the first answer place about as often as any other:
// a generator stuck, narrowed or running past 1 would favour some.
void TestQuizState::firstPlaceIsFair()
{
    constexpr int PerValue = 600;
    ClockRandom random;
    QuizState state("unused", vexlore::AsciiCaseKey, "", random);
    std::array<int, QuizState::ListLength> firstProvince{};
    std::array<int, 4> firstChoice{};
    for (int run = 0; run < PerValue * QuizState::ListLength; ++run) {
        state.ShuffleProvinces();
        ++firstProvince[state.RandomOrder[0]];
        if (run < PerValue * 4) {
            state.ShuffleChoices();
            ++firstChoice[state.ChoiceOrder[0]];
        }
    }
    // Six standard deviations either side.
    for (int count : firstProvince)
        QVERIFY2(count > PerValue - 150 && count < PerValue + 150, qPrintable(QString::number(count)));
    for (int count : firstChoice)
        QVERIFY2(count > PerValue - 150 && count < PerValue + 150, qPrintable(QString::number(count)));
}

QTEST_APPLESS_MAIN(TestQuizState)
#include "test_quiz_state.moc"
