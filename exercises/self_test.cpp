#include "exercises/self_test.h"

#include "exercises/flag_pictures.h"
#include "exercises/results_page.h"
#include "files/visible_text.h"
#include "platform/handler_connection.h"
#include "quiz_data/quiz_state.h"
#include "quiz_data/session_record.h"
#include "ui_self_test.h"
#include "widgets/control_state.h"
#include "widgets/fonts.h"
#include "widgets/window_unload.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QShortcut>
#include <QStringList>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace vexlore {

namespace {

// The room of a flag in the list of flags to practise, of the flag whose name was not found, and
// of a flag given as an answer.
constexpr QSize ListedFlag(64, 36);
constexpr QSize PreviousFlag(60, 36);
constexpr QSize AnswerFlag(64, 32);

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
QString OrderText(SelfTestCore::Order order)
{
    switch (order) {
    case SelfTestCore::Order::Mixed:
        return Form3::tr("Mixed, partly the learning order");
    case SelfTestCore::Order::Alphabetic:
        return Form3::tr("Alphabetic, the learning order");
    case SelfTestCore::Order::Random:
        break;
    }
    return Form3::tr("Random, the test");
}

// The direction questions asked in, where it is not the flag named: the lines of a run or a round
// that asked only so stay as they always were.
QString DirectionText(const SelfTestCore::Direction& direction)
{
    if (!direction)
        return Form3::tr("Both ways");
    if (*direction == QuestionDirection::FindTheFlag)
        return Form3::tr("Find the flag");
    return QString();
}

// `text`, then the direction after it where DirectionText names one.
QString WithDirection(const QString& text, const SelfTestCore::Direction& direction)
{
    const QString named = DirectionText(direction);
    return named.isEmpty() ? text : text + QString::fromUtf8(" · ") + named;
}

QString ResultText(const SelfTestCore::Result& run)
{
    return Form3::tr("%1: %n of %2 right at the first try", nullptr, run.count.right)
        .arg(WithDirection(OrderText(run.order), run.direction))
        .arg(run.count.asked);
}

std::chrono::sys_seconds SessionTime(const QDateTime& time)
{
    return std::chrono::sys_seconds(std::chrono::seconds(time.toSecsSinceEpoch()));
}

// The keys that select the answers, top to bottom.
constexpr Qt::Key AnswerKeys[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4};

} // namespace

Form3::Form3(QuizState& quiz, SessionRecord& session, FlagPictures& pictures, Platform& platform, QWidget* parent)
    : QWidget(parent),
      m_ui(std::make_unique<Ui::Form3>()),
      m_quiz(quiz),
      m_pictures(pictures),
      m_likeness(pictures),
      m_core(quiz, m_likeness),
      m_session(session),
      m_platform(platform)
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
    auto* directions = new QButtonGroup(this);
    directions->addButton(m_ui->optNameFlag);
    directions->addButton(m_ui->optFindFlag);
    addAction(m_ui->xform3);

    ConnectHandler(m_platform, m_ui->Command1, &QPushButton::clicked, this, &Form3::Command1_Click);
    ConnectHandler(m_platform, m_ui->Command2, &QPushButton::clicked, this, &Form3::Command2_Click);
    for (short index = 0; index < static_cast<short>(m_option5.size()); ++index)
        ConnectHandler(m_platform, m_option5[index], &QRadioButton::clicked, this, &Form3::Option5_Click, index);
    ConnectHandler(m_platform, m_ui->xform3, &QAction::triggered, this, &Form3::xform3_Click);
    ConnectHandler(m_platform, m_ui->cmdPractise, &QPushButton::clicked, this, &Form3::cmdPractise_Click);
    ConnectHandler(m_platform, m_ui->txtName, &QLineEdit::textEdited, this, &Form3::txtName_Change);
    ConnectHandler(m_platform, m_ui->cmdSave, &QPushButton::clicked, this, &Form3::cmdSave_Click);
    for (short index = 0; index < static_cast<short>(std::size(AnswerKeys)); ++index) {
        // Only while this window has the focus: not in another exercise open beside it.
        auto* key = new QShortcut(QKeySequence(AnswerKeys[index]), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        ConnectHandler(m_platform, key, &QShortcut::activated, this, &Form3::AnswerKey_Press, index);
    }
    m_ui->cmdPractise->hide();
    for (QLabel* key : m_keys)
        key->hide();
    // The session's, also when the window is opened again.
    m_ui->txtName->setText(QString::fromStdString(m_session.PupilName()));
    m_ui->cmdSave->setVisible(!m_session.Entries().empty());
}

Form3::~Form3() = default;

void Form3::Form_Load()
{
    m_core.Load();
    m_ui->Option3->setChecked(true);
    // The direction is the window's own: kept from here until it closes, Start or not.
    m_ui->optNameFlag->setChecked(true);
    ClearQuestion();
    HideAnswers();
}

void Form3::Command1_Click()
{
    // The previous question stays on screen until the message is closed. The box names Next:
    // the focus waits there.
    m_ui->Command2->setFocus(Qt::OtherFocusReason);
    Tell(m_platform, StartMessage(), this, &Form3::BeginRun);
}

void Form3::BeginRun()
{
    HideAnswers();
    m_core.Start();
    ClearQuestion();
    ShowRunLeft();
    m_ui->lblScore->clear();
    ClearFlagBefore();
}

void Form3::Command2_Click()
{
    const SelfTestCore::Step next = m_core.Next(
        m_ui->Option3->isChecked() ? SelfTestCore::Order::Alphabetic : SelfTestCore::Order::Random,
        m_ui->optFindFlag->isChecked() ? QuestionDirection::FindTheFlag : QuestionDirection::NameTheFlag);
    if (next.left == SelfTestCore::Left::Round) {
        ShowRunLeft();
        m_ui->lblScore->clear();
    }
    if (!next.question) {
        Tell(m_platform, tr("Press Start to Continue"), this, next.practice ? &Form3::EndPractice : &Form3::EndRun);
        return;
    }
    ShowQuestion(*next.question, next.practice, next.left == SelfTestCore::Left::Run);
}

void Form3::ShowQuestion(const SelfTestCore::Question& question, bool practice, bool runLeft)
{
    ShowAnswers();
    if (question.direction == QuestionDirection::FindTheFlag)
        ShowFlags(question);
    else
        ShowNames(question);
    // The right answer, whichever way the question asks.
    SetTag(*m_ui->Image2, Text(question.name));
    for (int place = 0; place < SelfTestCore::Answers; ++place)
        SetTag(Option5(place), Text(question.captions.at(static_cast<std::size_t>(place))));
    // The answers as the screen reader hears them, with the keys that select them: the names,
    // or the flags by what they look like.
    QStringList answers;
    for (int place = 0; place < SelfTestCore::Answers; ++place) {
        const std::string& caption = question.captions.at(static_cast<std::size_t>(place));
        const QString heard = question.direction == QuestionDirection::FindTheFlag
                                  ? Text(m_quiz.DescriptionOf(caption))
                                  : Text(caption);
        answers << tr("%1 %2").arg(place + 1).arg(heard.isEmpty() ? Option5(place).accessibleName() : heard);
    }
    if (runLeft)
        ShowRunLeft();
    ShowFlagBefore(question.before);
    if (practice)
        ShowPracticeScore(question.score);
    else
        ShowRunScore(question.score);
    if (!m_ui->lblLastFlag->text().isEmpty())
        m_platform.announcer.Say(m_ui->lblLastFlag->text());
    m_platform.announcer.Say(tr("Question %1 of %2.").arg(question.score.count.asked).arg(question.score.questions));
    if (question.direction == QuestionDirection::FindTheFlag) {
        // A flag's description holds commas of its own.
        m_platform.announcer.Say(tr("Find the flag of %1.").arg(Text(question.name)));
        m_platform.announcer.Say(answers.join(QStringLiteral("; ")) + QLatin1Char('.'));
        return;
    }
    m_platform.announcer.Say(answers.join(QStringLiteral(", ")) + QLatin1Char('.'));
    if (const QString description = m_ui->Image2->accessibleDescription(); !description.isEmpty())
        m_platform.announcer.Say(description + QLatin1Char('.'));
}

void Form3::ShowNames(const SelfTestCore::Question& question)
{
    m_ui->lblFlagName->clear();
    QLabel& image = *m_ui->Image2;
    m_pictures.Show(image, question.name);
    image.setAccessibleDescription(Text(m_quiz.DescriptionOf(question.name)));
    image.setVisible(true);
    for (int place = 0; place < SelfTestCore::Answers; ++place) {
        QRadioButton& answer = Option5(place);
        FlagPictures::ClearButton(answer);
        const QString caption = Text(question.captions.at(static_cast<std::size_t>(place)));
        answer.setAccessibleDescription(QString());
        // Read with the key that selects it.
        answer.setAccessibleName(tr("%1, %2").arg(place + 1).arg(caption));
        SetCaption(answer, caption);
    }
}

void Form3::ShowFlags(const SelfTestCore::Question& question)
{
    FlagPictures::Clear(*m_ui->Image2);
    m_ui->lblFlagName->setText(Text(question.name));
    for (int place = 0; place < SelfTestCore::Answers; ++place) {
        QRadioButton& answer = Option5(place);
        SetCaption(answer, QString());
        // Read by its place, as the keys choose it: a name would give the answer away; what it
        // looks like, which does not, is its description.
        answer.setAccessibleName(tr("Flag %1").arg(place + 1));
        answer.setAccessibleDescription(Text(m_quiz.DescriptionOf(question.captions.at(static_cast<std::size_t>(place)))));
        m_pictures.ShowOnButton(answer, question.captions.at(static_cast<std::size_t>(place)), AnswerFlag);
    }
}

void Form3::ClearQuestion()
{
    FlagPictures::Clear(*m_ui->Image2);
    m_ui->Image2->setAccessibleDescription(QString());
    m_ui->lblFlagName->clear();
}

void Form3::EndRun()
{
    if (m_core.EndRun()) {
        RecordRun();
        ShowRunResult();
        SayResult();
    }
}

void Form3::Option5_Click(short Index)
{
    const bool right = m_core.Choose(Index);
    // Next is where the pupil goes on, however the answer was picked: the focus waits there
    // once the verdict is closed. Once a round has ended, Practise Missed keeps it.
    if (!m_ui->cmdPractise->isVisibleTo(this))
        m_ui->Command2->setFocus(Qt::OtherFocusReason);
    // The score counts the answer once the verdict is closed.
    Tell(m_platform, right ? tr("             Correct") : tr("Try Again"), this, &Form3::CountAnswer, right, Index);
}

void Form3::CountAnswer(bool right, short picked)
{
    // The answer picked by its name, a flag answer's too: it is picked, and can be named now.
    const QString answer = Tag(Option5(picked));
    m_platform.announcer.Say(right ? tr("Correct: %1.").arg(answer) : tr("Try Again: %1.").arg(answer));
    switch (m_core.CountAnswer(right)) {
    case SelfTestCore::Counted::No:
        break;
    case SelfTestCore::Counted::RunGoesOn:
        // The last run's result, which has stood until the run's first answer, goes.
        m_ui->lblMissed->clear();
        ShowRunScore(m_core.RunScore());
        m_platform.announcer.Say(m_ui->lblScore->text() + QLatin1Char('.'));
        break;
    case SelfTestCore::Counted::RunEnded:
        RecordRun();
        ShowRunResult();
        SayResult();
        break;
    case SelfTestCore::Counted::PracticeGoesOn:
        ShowPracticeScore(m_core.PracticeScore());
        m_platform.announcer.Say(m_ui->lblScore->text() + QLatin1Char('.'));
        break;
    case SelfTestCore::Counted::PracticeEnded:
        RecordPractice();
        ShowPracticeResult();
        SayResult();
        break;
    }
}

void Form3::SayResult()
{
    m_platform.announcer.Say(m_ui->lblScore->text() + QLatin1Char('.'));
    QStringList names;
    for (int row = 0; row < m_ui->lstMissed->count(); ++row)
        names << m_ui->lstMissed->item(row)->text();
    if (names.isEmpty())
        m_platform.announcer.Say(m_ui->lblMissed->text());
    else
        m_platform.announcer.Say(tr("%1: %2.").arg(m_ui->lblMissed->text(), names.join(QStringLiteral(", "))));
}

void Form3::xform3_Click()
{
    UnloadWindow(*this);
}

void Form3::cmdPractise_Click()
{
    if (!m_core.Practise()) {
        // Another window's Start has begun a new run: the flags listed are a run's left behind,
        // and the window says so as Start would, with the run's result as the last run's. The
        // focus moves before the button goes, to Start, which the box names.
        if (focusWidget() == m_ui->cmdPractise)
            m_ui->Command1->setFocus(Qt::TabFocusReason);
        ShowRunLeft();
        m_ui->lblScore->clear();
        Tell(m_platform, tr("Press Start to Continue"));
        return;
    }
    Tell(m_platform, tr("Practise the flags you missed, then press Start for a new run."), this,
         &Form3::BeginPractice);
}

void Form3::BeginPractice()
{
    HideAnswers();
    ClearQuestion();
    ClearFlagBefore();
    m_core.BeginPractice();

    m_ui->lblScore->clear();
    // While the round asks, the list says only how many flags it has (Listed() is empty).
    // English says "1 flag" but "3 flags"; a translation gives each number its form.
    const int flags = static_cast<int>(m_core.ToPractise().size());
    ListFlags((flags == 1 ? tr("Practice round %1 · %n flag left", nullptr, flags)
                          : tr("Practice round %1 · %n flags left", nullptr, flags))
                  .arg(WithDirection(QString::number(m_core.PracticeNumber()), m_core.PracticeScore().direction)),
              m_core.Listed());
    // The round's first question is a Next away, so the focus goes there. It moves before the
    // button goes: after the message box the program is not active yet, and on activation Qt
    // would hand a lost focus to the first control of the whole frame, another window's.
    if (focusWidget() == m_ui->cmdPractise)
        m_ui->Command2->setFocus(Qt::TabFocusReason);
    m_ui->cmdPractise->hide();
    m_platform.announcer.Say(m_ui->lblMissed->text() + QLatin1Char('.'));
}

void Form3::EndPractice()
{
    if (m_core.EndPractice()) {
        RecordPractice();
        ShowPracticeResult();
        SayResult();
    }
}

void Form3::txtName_Change()
{
    m_session.SetPupilName(m_ui->txtName->text().toStdString());
}

void Form3::cmdSave_Click()
{
    const QDateTime now = m_platform.clock.Now();
    ResultsPage page(m_pictures);
    const QByteArray html = page.Html(m_session, now);
    m_platform.files.Save(ResultsPage::FileName(m_session.PupilName(), now.date()), html,
                          [&platform = m_platform, window = QPointer<Form3>(this)](const QString& path) {
                              if (window)
                                  RunHandler(platform, [&] { window->SaveFailed(path); });
                          });
}

void Form3::SaveFailed(const QString& path)
{
    const QString shown = Text(VisibleText(QDir::toNativeSeparators(path).toStdString()));
    Tell(m_platform, tr("The results could not be saved in the file \"%1\".").arg(shown));
}

void Form3::RecordRun()
{
    const SelfTestCore::Result run = m_core.Run();
    m_session.Add({SessionTime(m_platform.clock.Now()), 0, run.order, run.direction, run.count, m_core.ToPractise()});
    m_ui->cmdSave->show();
}

void Form3::RecordPractice()
{
    // A round asks its flags in an order of its own, drawn at random; the flags it missed are
    // those still to practise.
    m_session.Add({SessionTime(m_platform.clock.Now()), m_core.PracticeNumber(), SelfTestCore::Order::Random,
                   m_core.PracticeScore().direction, m_core.Practice(), m_core.ToPractise()});
    m_ui->cmdSave->show();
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

void Form3::ShowFlagBefore(const std::optional<std::string>& before)
{
    if (!before) {
        ClearFlagBefore();
        return;
    }
    m_pictures.ShowSmall(*m_ui->picLastFlag, *before, PreviousFlag);
    m_ui->picLastFlag->setAccessibleDescription(Text(m_quiz.DescriptionOf(*before)));
    m_ui->lblLastFlag->setText(tr("The flag before was %1.").arg(Text(*before)));
}

void Form3::ClearFlagBefore()
{
    FlagPictures::Clear(*m_ui->picLastFlag);
    m_ui->picLastFlag->setAccessibleDescription(QString());
    m_ui->lblLastFlag->clear();
}

void Form3::ShowRunLeft()
{
    ClearFlags();
    if (const auto& last = m_core.LastRun())
        m_ui->lblMissed->setText(tr("Last run: %1").arg(ResultText(*last)));
    m_ui->cmdPractise->hide();
}

void Form3::ShowRunScore(const SelfTestCore::Score& score)
{
    m_ui->lblScore->setText(tr("%1 · Question %2 of %3 · %n right at the first try", nullptr, score.count.right)
                                .arg(WithDirection(OrderText(score.order.value_or(SelfTestCore::Order::Random)),
                                                   score.direction))
                                .arg(score.count.asked)
                                .arg(score.questions));
}

void Form3::ShowRunResult()
{
    m_ui->lblScore->setText(ResultText(m_core.Run()));
    const int flags = static_cast<int>(m_core.ToPractise().size());
    if (flags == 0) {
        ClearFlags();
        m_ui->lblMissed->setText(tr("No flag missed."));
        return;
    }
    ListFlags(flags == 1 ? tr("To practise: %n flag", nullptr, flags) : tr("To practise: %n flags", nullptr, flags),
              m_core.Listed());
    OfferPractice();
}

void Form3::ShowPracticeScore(const SelfTestCore::Score& score)
{
    const QString line = tr("Question %1 of %2 · %n right at the first try", nullptr, score.count.right)
                             .arg(score.count.asked)
                             .arg(score.questions);
    const QString direction = DirectionText(score.direction);
    m_ui->lblScore->setText(direction.isEmpty() ? line : direction + QString::fromUtf8(" · ") + line);
}

void Form3::ShowPracticeResult()
{
    const SelfTestCore::Count practice = m_core.Practice();
    m_ui->lblScore->setText(tr("Practice round %1: %n of %2 right at the first try", nullptr, practice.right)
                                .arg(WithDirection(QString::number(m_core.PracticeNumber()),
                                                   m_core.PracticeScore().direction))
                                .arg(practice.asked));
    const int flags = static_cast<int>(m_core.ToPractise().size());
    if (flags == 0) {
        ClearFlags();
        m_ui->lblMissed->setText(tr("Every flag of the run is learned."));
        return;
    }
    ListFlags(flags == 1 ? tr("Still to practise: %n flag", nullptr, flags)
                         : tr("Still to practise: %n flags", nullptr, flags),
              m_core.Listed());
    OfferPractice();
}

void Form3::ListFlags(const QString& heading, const std::vector<std::string>& names)
{
    ClearFlags();
    m_ui->lblMissed->setText(heading);
    QListWidget& list = *m_ui->lstMissed;
    for (const std::string& name : names) {
        auto* item = new QListWidgetItem(Text(name), &list);
        item->setData(Qt::AccessibleDescriptionRole, Text(m_quiz.DescriptionOf(name)));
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
