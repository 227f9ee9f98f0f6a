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
#include <QImage>
#include <QListWidget>
#include <QShortcut>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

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

// The order of a run's questions, as its lines name it.
QString OrderText(SelfTestRecord::Order order)
{
    switch (order) {
    case SelfTestRecord::Order::Mixed:
        return Form3::tr("Mixed, partly the learning order");
    case SelfTestRecord::Order::Alphabetic:
        return Form3::tr("Alphabetic, the learning order");
    case SelfTestRecord::Order::Random:
        break;
    }
    return Form3::tr("Random, the test");
}

QString ResultText(const SelfTestRecord::Result& run)
{
    return Form3::tr("%1: %n of %2 right at the first try", nullptr, run.count.right)
        .arg(OrderText(run.order))
        .arg(run.count.asked);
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
    : QWidget(parent), m_ui(std::make_unique<Ui::Form3>()), m_quiz(quiz), m_pictures(pictures), m_platform(platform),
      m_record(quiz)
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

    m_record.Start();
    ShowRunLeft();
    m_ui->lblScore->clear();
    ClearFlagBefore();
}

void Form3::Command2_Click()
{
    if (m_record.Practising()) {
        if (!m_record.PracticeCounterMoved()) {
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
        CountRunQuestion(name, SelfTestRecord::Order::Alphabetic);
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
        CountRunQuestion(name, SelfTestRecord::Order::Random);
    }
}

void Form3::EndRun()
{
    if (m_record.EndRun())
        ShowRunResult();
}

void Form3::Option5_Click(short Index)
{
    const bool right = Caption(Option5(Index)) == Tag(*m_ui->Image2);
    // The score counts the answer once the verdict is closed.
    Tell(m_platform, right ? tr("             Correct") : tr("Try Again"), this, &Form3::CountAnswer, right);
}

void Form3::CountAnswer(bool right)
{
    switch (m_record.CountAnswer(right)) {
    case SelfTestRecord::Counted::No:
        break;
    case SelfTestRecord::Counted::RunGoesOn:
        ForgetLastRun();
        ShowRunScore();
        break;
    case SelfTestRecord::Counted::RunEnded:
        ForgetLastRun();
        ShowRunResult();
        break;
    case SelfTestRecord::Counted::PracticeGoesOn:
        ShowPracticeScore();
        break;
    case SelfTestRecord::Counted::PracticeEnded:
        ShowPracticeResult();
        break;
    }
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
    ClearFlagBefore();
    m_record.BeginPractice();

    m_ui->lblScore->clear();
    // The round's flags stay listed by name while it asks them.
    // English says "1 flag" but "3 flags"; a translation gives each number its form.
    const int flags = static_cast<int>(m_record.ToPractise().size());
    ListFlags((flags == 1 ? tr("Practice round %1 · %n flag left", nullptr, flags)
                          : tr("Practice round %1 · %n flags left", nullptr, flags))
                  .arg(m_record.PracticeNumber()),
              m_record.ToPractise(), false);
    // The round's first question is a Next away, so the focus goes there. It moves before the
    // button goes: after the message box the program is not active yet, and on activation Qt
    // would hand a lost focus to the first control of the whole frame, another window's.
    if (focusWidget() == m_ui->cmdPractise)
        m_ui->Command2->setFocus(Qt::TabFocusReason);
    m_ui->cmdPractise->hide();
}

void Form3::AskPracticeQuestion()
{
    const std::optional<std::string> asked = m_record.CountPracticeQuestion();
    if (!asked) {
        Tell(m_platform, tr("Press Start to Continue"), this, &Form3::EndPractice);
        return;
    }

    const std::string& name = *asked;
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

    ShowFlagBefore(name);
    ShowPracticeScore();
}

void Form3::EndPractice()
{
    if (m_record.EndPractice())
        ShowPracticeResult();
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

void Form3::CountRunQuestion(const std::string& name, SelfTestRecord::Order order)
{
    if (m_record.CountRunQuestion(name, order))
        ShowRunLeft();
    ShowFlagBefore(name);
    ShowRunScore();
}

void Form3::LeavePractice()
{
    m_record.LeaveRun();
    ShowRunLeft();
    m_ui->lblScore->clear();
}

void Form3::ShowFlagBefore(const std::string& name)
{
    const std::optional<std::string> before = m_record.PutOnScreen(name);
    if (!before) {
        ClearFlagBefore();
        return;
    }
    m_pictures.ShowSmall(*m_ui->picLastFlag, *before, PreviousFlag);
    m_ui->lblLastFlag->setText(tr("The flag before was %1.").arg(Text(*before)));
}

void Form3::ClearFlagBefore()
{
    FlagPictures::Clear(*m_ui->picLastFlag);
    m_ui->lblLastFlag->clear();
}

void Form3::ShowRunLeft()
{
    ClearFlags();
    if (const auto& last = m_record.LastRun())
        m_ui->lblMissed->setText(tr("Last run: %1").arg(ResultText(*last)));
    m_ui->cmdPractise->hide();
}

void Form3::ForgetLastRun()
{
    if (m_record.ForgetLastRun())
        m_ui->lblMissed->clear();
}

void Form3::ShowRunScore()
{
    const SelfTestRecord::Result run = m_record.Run();
    m_ui->lblScore->setText(tr("%1 · Question %2 of %3 · %n right at the first try", nullptr, run.count.right)
                                .arg(OrderText(run.order))
                                .arg(run.count.asked)
                                .arg(m_record.RunQuestions()));
}

void Form3::ShowRunResult()
{
    m_ui->lblScore->setText(ResultText(m_record.Run()));
    const int flags = static_cast<int>(m_record.ToPractise().size());
    if (flags == 0) {
        ClearFlags();
        m_ui->lblMissed->setText(tr("No flag missed."));
        return;
    }
    ListFlags(flags == 1 ? tr("To practise: %n flag", nullptr, flags) : tr("To practise: %n flags", nullptr, flags),
              m_record.ToPractise(), true);
    OfferPractice();
}

void Form3::ShowPracticeScore()
{
    const SelfTestRecord::Count practice = m_record.Practice();
    m_ui->lblScore->setText(tr("Question %1 of %2 · %n right at the first try", nullptr, practice.right)
                                .arg(practice.asked)
                                .arg(m_record.PracticeQuestions()));
}

void Form3::ShowPracticeResult()
{
    const SelfTestRecord::Count practice = m_record.Practice();
    m_ui->lblScore->setText(tr("Practice round %1: %n of %2 right at the first try", nullptr, practice.right)
                                .arg(m_record.PracticeNumber())
                                .arg(practice.asked));
    const int flags = static_cast<int>(m_record.ToPractise().size());
    if (flags == 0) {
        ClearFlags();
        m_ui->lblMissed->setText(tr("Every flag of the run is learned."));
        return;
    }
    ListFlags(flags == 1 ? tr("Still to practise: %n flag", nullptr, flags)
                         : tr("Still to practise: %n flags", nullptr, flags),
              m_record.ToPractise(), true);
    OfferPractice();
}

void Form3::ListFlags(const QString& heading, const std::vector<std::string>& names, bool pictures)
{
    ClearFlags();
    m_ui->lblMissed->setText(heading);
    QListWidget& list = *m_ui->lstMissed;
    for (const std::string& name : names) {
        auto* item = new QListWidgetItem(Text(name), &list);
        if (pictures)
            m_pictures.ShowListed(*item, name, ListedFlag);
    }
}

void Form3::ClearFlags()
{
    m_ui->lblMissed->clear();
    m_ui->lstMissed->clear();
}

void Form3::OfferPractice()
{
    m_ui->cmdPractise->show();
    m_ui->cmdPractise->setFocus(Qt::OtherFocusReason);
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
