#include "exercises/self_test.h"

#include "exercises/flag_pictures.h"
#include "platform/handler_connection.h"
#include "quiz_data/quiz_state.h"
#include "ui_self_test.h"
#include "widgets/control_state.h"
#include "widgets/fonts.h"
#include "widgets/window_unload.h"

#include <QApplication>
#include <QButtonGroup>
#include <QListWidget>
#include <QShortcut>

#include <algorithm>
#include <string>

namespace vexlore {

namespace {

// From this question on, the alphabetic wrong answers are taken from a fixed place in the list,
// because the three positions after the right one would run past its end.
constexpr int FirstFixedAlphabeticQuestion = 10;
constexpr int FixedAlphabeticBase = 4;

// From this question on, the random wrong answers are taken from the first slots of the order:
// counting on from the question's own slot would reach past the order's last slot.
constexpr int FirstFixedRandomQuestion = 7;

// The room of a flag in the list of flags to practise, and of the flag whose name was not found.
constexpr QSize ListedFlag(32, 18);
constexpr QSize PreviousFlag(60, 36);

QString StartMessage()
{
    return Form3::tr("Select either ALPHABET or RANDOM \r\n"
                     "\r\n"
                     "                    then\r\n"
                     "\r\n"
                     "      Click on NEXT to Continue");
}

QString Text(const std::string& name)
{
    return QString::fromStdString(name);
}

// The keys that select the answers, top to bottom.
constexpr Qt::Key AnswerKeys[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4};

// Each name of the list once, but `right`, in list order: the wrong answers a practice
// question draws from.
std::vector<std::string> OtherNames(const QuizState& quiz, const std::string& right)
{
    std::vector<std::string> others;
    for (int i = 0; i < QuizState::ListLength; ++i) {
        const std::string& name = quiz.ProvinceNames.at(static_cast<std::size_t>(i));
        if (name != right && std::find(others.begin(), others.end(), name) == others.end())
            others.push_back(name);
    }
    return others;
}

} // namespace

Form3::Form3(QuizState& quiz, FlagPictures& pictures, Platform& platform, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::Form3>()), m_quiz(quiz), m_pictures(pictures), m_platform(platform)
{
    m_ui->setupUi(this);
    ApplyPointSizes(*this);
    m_option5 = {m_ui->Option5_0, m_ui->Option5_1, m_ui->Option5_2, m_ui->Option5_3};
    m_keys = {m_ui->lblKey1, m_ui->lblKey2, m_ui->lblKey3, m_ui->lblKey4};
    // Qt's automatic radio group of the answers takes in every option button below the window,
    // the frame's included, so that selecting an answer would try to unselect the mode instead
    // of the previous answer. An explicit group keeps the mode buttons to themselves.
    auto* modes = new QButtonGroup(this);
    modes->addButton(m_ui->Option3);
    modes->addButton(m_ui->Option4);
    addAction(m_ui->xform3);

    ConnectHandler(m_platform, m_ui->Command1, &QPushButton::clicked, this, &Form3::Command1_Click);
    ConnectHandler(m_platform, m_ui->Command2, &QPushButton::clicked, this, &Form3::Command2_Click);
    for (short index = 0; index < static_cast<short>(m_option5.size()); ++index)
        ConnectHandler(m_platform, m_option5[index], &QRadioButton::clicked, this, &Form3::Option5_Click, index);
    ConnectHandler(m_platform, m_ui->xform3, &QAction::triggered, this, &Form3::xform3_Click);
    ConnectHandler(m_platform, m_ui->cmdPractise, &QPushButton::clicked, this, &Form3::cmdPractise_Click);
    for (short index = 0; index < static_cast<short>(std::size(AnswerKeys)); ++index) {
        // Only while this window has the focus: not in another exercise open beside it.
        auto* key = new QShortcut(QKeySequence(AnswerKeys[index]), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        ConnectHandler(m_platform, key, &QShortcut::activated, this, &Form3::AnswerKey_Press, index);
    }
    m_ui->cmdPractise->hide();
    m_ui->lstMissed->setIconSize(ListedFlag);
    for (QLabel* key : m_keys)
        key->hide();
}

Form3::~Form3() = default;

void Form3::Form_Load()
{
    m_quiz.ShuffleChoices();
    m_quiz.ReadProvinceList("/provinces.txt");
    m_ui->Option3->setChecked(true);
    FlagPictures::Clear(*m_ui->Image2);
    HideAnswers();
}

void Form3::Command1_Click()
{
    // The previous question stays on screen until the message is closed.
    Tell(m_platform, StartMessage(), this, &Form3::BeginRun);
}

void Form3::BeginRun()
{
    HideAnswers();
    m_quiz.ShuffleProvinces();
    m_quiz.ShuffleChoices();
    m_quiz.AlphaCount = -1;
    m_quiz.RandomCount = -1;
    FlagPictures::Clear(*m_ui->Image2);

    LeaveRun();
    m_ui->lblScore->clear();
    m_onScreen.clear();
    FlagPictures::Clear(*m_ui->picLastFlag);
    m_ui->lblLastFlag->clear();
}

void Form3::Command2_Click()
{
    if (Practising()) {
        if (m_quiz.AlphaCount == m_practiceCount) {
            AskPracticeQuestion();
            return;
        }
        // Another window has moved the shared counter: the round ends, and Next goes on from
        // the counter as in a run.
        LeavePractice();
    }

    // "12 or more" rather than "12": another window may have moved the counter past the list.
    if (m_quiz.AlphaCount >= QuizState::LastPosition) {
        Tell(m_platform, tr("Press Start to Continue"), this, &Form3::EndRun);
        return;
    }

    ShowAnswers();

    QLabel& image = *m_ui->Image2;
    const auto& names = m_quiz.ProvinceNames;
    const auto& choices = m_quiz.ChoiceOrder;

    if (m_ui->Option3->isChecked()) {
        ++m_quiz.AlphaCount;
        const std::string& name = names.at(m_quiz.AlphaCount);
        m_pictures.Show(image, name);
        SetTag(image, Text(name));
        image.setVisible(true);

        int p = m_quiz.AlphaCount >= FirstFixedAlphabeticQuestion ? FixedAlphabeticBase : m_quiz.AlphaCount;
        SetCaption(Option5(choices.at(0)), Tag(image));
        for (int n = 1; n <= 3; ++n) {
            ++p;
            SetCaption(Option5(choices.at(n)), Text(names.at(p)));
        }
        CountRunQuestion(name, false);
    } else if (m_ui->Option4->isChecked()) {
        m_quiz.ShuffleChoices();
        // Random mode advances the alphabetic counter too: it is this window's one counter.
        ++m_quiz.AlphaCount;
        const std::string& name = names.at(m_quiz.RandomOrder.at(m_quiz.AlphaCount));
        m_pictures.Show(image, name);
        SetTag(image, Text(name));
        image.setVisible(true);

        SetCaption(Option5(choices.at(0)), Tag(image));
        // The wrong answers sit 1, 3 and 6 slots after the question's own; none of them is
        // the question's slot, and none reaches past the last slot of the order.
        int q = m_quiz.AlphaCount >= FirstFixedRandomQuestion ? 0 : m_quiz.AlphaCount;
        for (int n = 1; n <= 3; ++n) {
            q += n;
            SetCaption(Option5(choices.at(n)), Text(names.at(m_quiz.RandomOrder.at(q))));
        }
        CountRunQuestion(name, true);
    }
}

void Form3::Option5_Click(short Index)
{
    const bool right = Caption(Option5(Index)) == Tag(*m_ui->Image2);
    // The score counts the answer once the verdict is closed.
    Tell(m_platform, right ? tr("             Correct") : tr("Try Again"), this, &Form3::CountAnswer, right);
}

void Form3::xform3_Click()
{
    UnloadWindow(*this);
}

void Form3::cmdPractise_Click()
{
    Tell(m_platform, tr("Practise the flags you missed, then press Start for a new run."), this,
         &Form3::BeginPractice);
}

void Form3::BeginPractice()
{
    HideAnswers();
    FlagPictures::Clear(*m_ui->Image2);
    m_onScreen.clear();
    FlagPictures::Clear(*m_ui->picLastFlag);
    m_ui->lblLastFlag->clear();

    std::vector<int> order(m_toPractise.size());
    m_quiz.ShuffleInto(order);
    m_practiceNames.clear();
    for (const int i : order)
        m_practiceNames.push_back(m_toPractise.at(static_cast<std::size_t>(i)));
    m_practice = {};
    ++m_practiceNumber;
    m_practiceCount = m_quiz.AlphaCount;

    m_ui->lblScore->clear();
    // The round's flags stay listed by name while it asks them.
    // English says "1 flag" but "3 flags"; a translation gives each number its form.
    const int flags = static_cast<int>(m_toPractise.size());
    ListFlags((flags == 1 ? tr("Practice round %1 · %n flag left", nullptr, flags)
                          : tr("Practice round %1 · %n flags left", nullptr, flags))
                  .arg(m_practiceNumber),
              m_toPractise, false);
    // The round's first question is a Next away, so the focus goes there. It moves before the
    // button goes: after the message box the program is not active yet, and on activation Qt
    // would hand a lost focus to the first control of the whole frame, another window's.
    if (focusWidget() == m_ui->cmdPractise)
        m_ui->Command2->setFocus(Qt::TabFocusReason);
    m_ui->cmdPractise->hide();
}

void Form3::AnswerKey_Press(short Index)
{
    // Nothing while a message is up, nor while the answers are hidden (before the first question).
    QRadioButton& answer = Option5(Index);
    if (answer.isHidden() || QApplication::activeModalWidget())
        return;
    // The click selects the answer and runs Option5_Click, whose message comes as for the mouse.
    answer.click();
}

int Form3::QuestionsLeft() const
{
    return std::max(QuizState::LastPosition - m_quiz.AlphaCount, 0);
}

void Form3::Miss(Round& round)
{
    round.answered = true;
    if (std::find(round.missed.begin(), round.missed.end(), round.current) == round.missed.end())
        round.missed.push_back(round.current);
}

void Form3::CountQuestion(Round& round, const std::string& name)
{
    if (round.shown > 0 && !round.answered)
        Miss(round);
    ++round.shown;
    round.answered = false;
    round.current = name;
}

void Form3::CountRunQuestion(const std::string& name, bool random)
{
    // A question after a finished run begins a new one. So does a question after another
    // window's Start (a new order, or the counter set back): a run asks each flag once.
    const bool startedElsewhere = m_run.shown > 0
                                  && (m_quiz.OrdersMade() != m_runOrders || m_quiz.AlphaCount <= m_runCount);
    if (m_run.finished || startedElsewhere)
        LeaveRun();
    if (m_run.shown == 0)
        m_runOrders = m_quiz.OrdersMade();
    m_runCount = m_quiz.AlphaCount;
    (random ? m_runRandom : m_runAlphabetic) = true;

    ShowQuestion(name);
    CountQuestion(m_run, name);
    ShowRunScore();
}

void Form3::LeaveRun()
{
    if (m_run.finished)
        m_lastResult = RunResult();
    m_run = {};
    m_runAlphabetic = false;
    m_runRandom = false;
    m_toPractise.clear();
    m_practiceNames.clear();
    m_practiceNumber = 0;
    m_practice = {};

    ClearFlags();
    if (!m_lastResult.isEmpty())
        m_ui->lblMissed->setText(tr("Last run: %1").arg(m_lastResult));
    m_ui->cmdPractise->hide();
}

void Form3::LeavePractice()
{
    LeaveRun();
    m_ui->lblScore->clear();
}

void Form3::CountAnswer(bool right)
{
    if (right)
        m_onScreenFound = true;
    Round& round = CurrentRound();
    if (round.shown == 0 || round.answered || round.finished)
        return;
    round.answered = true;
    if (right)
        ++round.right;
    else
        Miss(round);

    if (!Practising()) {
        // The last run's result has stood until now.
        if (!m_lastResult.isEmpty()) {
            m_lastResult.clear();
            m_ui->lblMissed->clear();
        }
        if (QuestionsLeft() == 0)
            FinishRun();
        else
            ShowRunScore();
    } else if (m_practice.shown == static_cast<int>(m_practiceNames.size())) {
        FinishPractice();
    } else {
        ShowPracticeScore();
    }
}

void Form3::EndRun()
{
    // A run whose last question went unanswered, or that another window ended, ends here.
    if (m_run.shown > 0 && !m_run.finished)
        FinishRun();
}

void Form3::FinishRun()
{
    if (!m_run.answered)
        Miss(m_run);
    m_run.finished = true;
    m_ui->lblScore->setText(RunResult());
    m_toPractise = m_run.missed;
    if (m_toPractise.empty()) {
        ClearFlags();
        m_ui->lblMissed->setText(tr("No flag missed."));
        return;
    }
    const int flags = static_cast<int>(m_toPractise.size());
    ListFlags(flags == 1 ? tr("To practise: %n flag", nullptr, flags) : tr("To practise: %n flags", nullptr, flags),
              m_toPractise, true);
    // What a pupil does next: Enter practises the flags just missed.
    m_ui->cmdPractise->show();
    m_ui->cmdPractise->setFocus(Qt::OtherFocusReason);
}

void Form3::EndPractice()
{
    if (!m_practice.finished)
        FinishPractice();
}

void Form3::FinishPractice()
{
    if (!m_practice.answered)
        Miss(m_practice);
    m_practice.finished = true;
    m_ui->lblScore->setText(tr("Practice round %1: %n of %2 right at the first try", nullptr, m_practice.right)
                                .arg(m_practiceNumber)
                                .arg(m_practice.shown));
    // The next round asks only the flags this one missed, in the run's order.
    std::vector<std::string> stillMissed;
    for (const std::string& name : m_toPractise) {
        if (std::find(m_practice.missed.begin(), m_practice.missed.end(), name) != m_practice.missed.end())
            stillMissed.push_back(name);
    }
    m_toPractise = stillMissed;
    if (m_toPractise.empty()) {
        ClearFlags();
        m_ui->lblMissed->setText(tr("Every flag of the run is learned."));
        return;
    }
    const int flags = static_cast<int>(m_toPractise.size());
    ListFlags(flags == 1 ? tr("Still to practise: %n flag", nullptr, flags)
                         : tr("Still to practise: %n flags", nullptr, flags),
              m_toPractise, true);
    m_ui->cmdPractise->show();
    m_ui->cmdPractise->setFocus(Qt::OtherFocusReason);
}

void Form3::ShowQuestion(const std::string& name)
{
    if (!m_onScreen.empty() && !m_onScreenFound) {
        m_pictures.ShowSmall(*m_ui->picLastFlag, m_onScreen, PreviousFlag);
        m_ui->lblLastFlag->setText(tr("The flag before was %1.").arg(Text(m_onScreen)));
    } else {
        FlagPictures::Clear(*m_ui->picLastFlag);
        m_ui->lblLastFlag->clear();
    }
    m_onScreen = name;
    m_onScreenFound = false;
}

QString Form3::RunOrder() const
{
    if (m_runAlphabetic && m_runRandom)
        return tr("Mixed, partly the learning order");
    if (m_runAlphabetic)
        return tr("Alphabetic, the learning order");
    return tr("Random, the test");
}

QString Form3::RunResult() const
{
    return tr("%1: %n of %2 right at the first try", nullptr, m_run.right).arg(RunOrder()).arg(m_run.shown);
}

void Form3::ShowRunScore()
{
    m_ui->lblScore->setText(tr("%1 · Question %2 of %3 · %n right at the first try", nullptr, m_run.right)
                                .arg(RunOrder())
                                .arg(m_run.shown)
                                .arg(m_run.shown + QuestionsLeft()));
}

void Form3::ShowPracticeScore()
{
    m_ui->lblScore->setText(tr("Question %1 of %2 · %n right at the first try", nullptr, m_practice.right)
                                .arg(m_practice.shown)
                                .arg(m_practiceNames.size()));
}

void Form3::ListFlags(const QString& heading, const std::vector<std::string>& names, bool pictures)
{
    ClearFlags();
    m_ui->lblMissed->setText(heading);
    QListWidget& list = *m_ui->lstMissed;
    for (const std::string& name : names) {
        auto* item = new QListWidgetItem(Text(name), &list);
        if (pictures)
            item->setIcon(QIcon(m_pictures.Small(name, ListedFlag, list.devicePixelRatioF())));
    }
}

void Form3::ClearFlags()
{
    m_ui->lblMissed->clear();
    m_ui->lstMissed->clear();
}

void Form3::AskPracticeQuestion()
{
    const int questions = static_cast<int>(m_practiceNames.size());
    if (m_practice.shown >= questions) {
        Tell(m_platform, tr("Press Start to Continue"), this, &Form3::EndPractice);
        return;
    }

    const std::string& name = m_practiceNames.at(static_cast<std::size_t>(m_practice.shown));
    ShowAnswers();
    QLabel& image = *m_ui->Image2;
    m_pictures.Show(image, name);
    SetTag(image, Text(name));
    image.setVisible(true);

    // Three other names of the list, and a place for each of the four, from the program's
    // generator into this round's own slots.
    const std::vector<std::string> others = OtherNames(m_quiz, name);
    std::vector<int> pick(others.size());
    m_quiz.ShuffleInto(pick);
    std::array<int, 4> places{};
    m_quiz.ShuffleInto(places);
    SetCaption(Option5(places[0]), Text(name));
    for (std::size_t n = 1; n < places.size(); ++n) {
        // A list of fewer than four different names repeats the others, or the right one.
        const std::string& wrong = others.empty() ? name : others.at(static_cast<std::size_t>(pick.at((n - 1) % pick.size())));
        SetCaption(Option5(places[n]), Text(wrong));
    }

    ShowQuestion(name);
    CountQuestion(m_practice, name);
    ShowPracticeScore();
}

QRadioButton& Form3::Option5(int index) const
{
    return *m_option5.at(static_cast<std::size_t>(index));
}

void Form3::HideAnswers()
{
    for (QRadioButton* answer : m_option5)
        answer->setVisible(false);
    for (QLabel* key : m_keys)
        key->setVisible(false);
}

void Form3::ShowAnswers()
{
    for (QRadioButton* answer : m_option5) {
        answer->setVisible(true);
        ClearSelection(*answer);
    }
    for (QLabel* key : m_keys)
        key->setVisible(true);
}

} // namespace vexlore
