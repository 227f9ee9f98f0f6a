#include "exercises/matching.h"

#include "exercises/flag_pictures.h"
#include "failure/failure.h"
#include "platform/handler_connection.h"
#include "quiz_data/quiz_state.h"
#include "widgets/arrow_selection.h"
#include "ui_matching.h"
#include "widgets/click_forwarder.h"
#include "widgets/control_state.h"
#include "widgets/focus_chain.h"
#include "widgets/fonts.h"
#include "widgets/window_unload.h"

#include <QLabel>
#include <QRadioButton>
#include <QStringList>

#include <optional>
#include <string>
#include <variant>

namespace vexlore {

namespace {

constexpr int SlotsPerPage = MatchingCore::SlotsPerPage;

template <typename Control, std::size_t N>
Control& Element(const std::array<Control*, N>& group, int index, const char* groupName)
{
    if (index < 0 || static_cast<std::size_t>(index) >= N || !group[static_cast<std::size_t>(index)]) {
        throw Failure("vexlore::Form1", QT_TRANSLATE_NOOP("vexlore::Form1", "Control array element '%1' of %2 doesn't exist."),
                      {Failure::Shown(std::to_string(index)), Failure::Shown(groupName)});
    }
    return *group[static_cast<std::size_t>(index)];
}

} // namespace

Form1::Form1(QuizState& quiz, FlagPictures& pictures, Platform& platform, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::Form1>()), m_core(quiz), m_quiz(quiz), m_pictures(pictures), m_platform(platform)
{
    m_ui->setupUi(this);
    ApplyPointSizes(*this);
    addAction(m_ui->xform1);

    m_image1 = {m_ui->Image1_0, m_ui->Image1_1, m_ui->Image1_2, m_ui->Image1_3, nullptr, m_ui->Image1_5};
    // The flag buttons sit in a bare container of their own (grpFlagButtons) rather than on the
    // form: Qt forms an auto-exclusive group from every radio button anywhere below the parent,
    // so on the form itself a flag click would unselect the mode or a name.
    m_option1 = {m_ui->Option1_0, m_ui->Option1_1, m_ui->Option1_2, m_ui->Option1_3};
    m_label1 = {m_ui->Label1_0, m_ui->Label1_1, m_ui->Label1_2, m_ui->Label1_3};
    m_option2 = {m_ui->Option2_0, m_ui->Option2_1, m_ui->Option2_2, m_ui->Option2_3, nullptr, m_ui->Option2_5};

    ConnectHandler(m_platform, m_ui->Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
    ConnectHandler(m_platform, m_ui->Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    for (short i = 0; i < SlotsPerPage; ++i)
        ConnectHandler(m_platform, &Option1(i), &QRadioButton::clicked, this, &Form1::Option1_Click, i);
    // A flag picture is a larger target than its button, for a small hand or a touch screen; a
    // click on it is a click on the button, so that it picks the flag through the same handler.
    for (int i = 0; i < SlotsPerPage; ++i)
        new ClickForwarder(Image1(i), Option1(i)); // owned by the picture
    for (short i : {0, 1, 2, 3, 5})
        ConnectHandler(m_platform, &Option2(i), &QRadioButton::clicked, this, &Form1::Option2_Click, i);
    ConnectHandler(m_platform, m_ui->xform1, &QAction::triggered, this, &Form1::xform1_Click);
    // The arrows move among the flags or the names without picking one: a pupil who listens
    // passes flags on the way to the one meant, and a pair is tried only when picked.
    new ArrowSelection({m_option1.begin(), m_option1.end()}, this);
    new ArrowSelection({m_ui->Option2_0, m_ui->Option2_1, m_ui->Option2_2, m_ui->Option2_3}, this);
}

Form1::~Form1() = default;

void Form1::Form_Load()
{
    m_core.Load();
    for (int i = 0; i < SlotsPerPage; ++i) {
        Option2(i).hide();
        Option1(i).hide();
        Label1(i).hide();
    }
    m_ui->Frame1->hide();
}

void Form1::Command4_Click()
{
    m_core.Start();
    for (int i = 0; i < SlotsPerPage; ++i) {
        Option1(i).hide();
        ClearSelection(Option2(i));
        Label1(i).setText(QString());
        Image1(i).hide();
    }
    m_ui->Frame1->hide();
    m_ui->lblPage->clear();
    m_ui->lblWrongTries->clear();
    m_ui->lblRunTries->clear();
    // The box names Next: the focus waits there.
    m_ui->Command2->setFocus(Qt::OtherFocusReason);
    Tell(m_platform, tr("Click on NEXT to Continue"));
}

void Form1::Command2_Click()
{
    const bool alphabetic = m_ui->Option3->isChecked();
    const std::variant<MatchingCore::Page, MatchingCore::Guard> next = m_core.Next(alphabetic);
    const auto* guard = std::get_if<MatchingCore::Guard>(&next);
    if (guard && *guard == MatchingCore::Guard::RunEnded) {
        Tell(m_platform, tr("Press Start to Continue"), this, &Form1::ShowRunTries);
        return;
    }

    m_ui->Frame1->show();
    for (int i = 0; i < SlotsPerPage; ++i) {
        ClearSelection(Option2(i));
        Label1(i).setText(QString());
    }
    // A random page is refused only here, once the name frame shows: the flags of the page
    // before stay, and the pairs left can still be matched.
    if (guard) {
        Tell(m_platform, tr("Press Start to Continue"), this, &Form1::ShowRunTries);
        return;
    }

    const MatchingCore::Page& page = std::get<MatchingCore::Page>(next);
    if (alphabetic) {
        for (int i = 0; i < SlotsPerPage; ++i) {
            ClearSelection(Option1(i));
            ClearSelection(Option2(i));
            Option1(i).show();
            Option2(i).show();
            Image1(i).show();
        }
    }
    m_ui->lblPage->setText(tr("Page %1 of %2").arg(page.place).arg(MatchingCore::RunPages));
    m_ui->lblRunTries->clear();
    ShowWrongTries();
    for (int i = 0; i < SlotsPerPage; ++i) {
        // A new page opens with no flag selected, in this mode as in the other: PickedFlag says
        // none is picked, and a selected flag button would say otherwise.
        if (!alphabetic)
            ClearSelection(Option1(i));
        const std::string& name = page.names.at(static_cast<std::size_t>(i));
        const QString caption = QString::fromStdString(name);
        SetCaption(Option2(page.nameButtons.at(static_cast<std::size_t>(i))), caption);
        if (!alphabetic)
            Option2(i).show();
        SetTag(Image1(i), caption);
        m_pictures.Show(Image1(i), name);
        const QString description = QString::fromStdString(m_quiz.DescriptionOf(name));
        Image1(i).setAccessibleDescription(description);
        Option1(i).setAccessibleDescription(description);
        if (!alphabetic) {
            Image1(i).show();
            Option1(i).show();
        }
    }
    QStringList flags;
    QStringList names;
    for (int i = 0; i < SlotsPerPage; ++i) {
        flags << SpokenFlag(i);
        names << Caption(Option2(i));
    }
    m_platform.announcer.Say(m_ui->lblPage->text() + QLatin1Char('.'));
    m_platform.announcer.Say(tr("Flags: %1.").arg(flags.join(QStringLiteral("; "))));
    m_platform.announcer.Say(tr("Names: %1.").arg(names.join(QStringLiteral(", "))));
}

QString Form1::SpokenFlag(int index) const
{
    const QRadioButton& flag = Option1(index);
    return flag.accessibleDescription().isEmpty()
               ? flag.accessibleName()
               : tr("%1, %2").arg(flag.accessibleName(), flag.accessibleDescription());
}

void Form1::Option1_Click(short Index)
{
    ShowPick(m_core.PickFlag(Index));
}

void Form1::Option2_Click(short Index)
{
    ShowPick(m_core.PickName(Index));
}

void Form1::xform1_Click()
{
    UnloadWindow(*this);
}

void Form1::ShowPick(const MatchingCore::Pick& pick)
{
    if (pick.kind == MatchingCore::Pick::Kind::WrongTry) {
        ShowWrongTries();
        m_platform.announcer.Say(tr("%1 is not %2.").arg(Option1(pick.flag).accessibleName(), Caption(Option2(pick.name))));
        m_platform.announcer.Say(m_ui->lblWrongTries->text() + QLatin1Char('.'));
    }
    if (pick.kind != MatchingCore::Pick::Kind::Match)
        return;
    // The name is written beside its flag once the user has closed the box.
    Tell(m_platform, tr("Corect"), this, &Form1::WriteMatch, static_cast<short>(pick.flag),
         static_cast<short>(pick.name));
}

void Form1::WriteMatch(short flag, short name)
{
    const bool runDone = m_core.TakeAway(flag, name);
    Label1(flag).setText(Tag(Image1(flag)));
    Label1(flag).show();
    m_platform.announcer.Say(tr("%1 is %2.").arg(Option1(flag).accessibleName(), Tag(Image1(flag))));
    TakeAwayPair(Option1(flag), Option2(name));
    if (runDone)
        ShowRunTries();
}

void Form1::TakeAwayPair(QRadioButton& flag, QRadioButton& name)
{
    // The rest of both groups must stay reachable by Tab once these two are gone.
    ReopenTabStops(flag);
    ReopenTabStops(name);
    // When the focus is among the flags or the names (on the pair, or on a button next to it
    // when an arrow key made the pick), it goes to the next flag to pick, or to "Next" once the
    // page is done, where a keyboard user goes on. It moves before the buttons go: after a
    // message box the program is not active yet, and on activation Qt would hand a lost focus
    // to the first control of the whole frame, bringing another window to the front.
    QWidget* focus = focusWidget();
    if (focus && (focus->parentWidget() == flag.parentWidget() || focus->parentWidget() == name.parentWidget())) {
        QWidget* next = m_ui->Command2;
        for (QRadioButton* other : m_option1) {
            if (other != &flag && other->isVisibleTo(this)) {
                next = other;
                break;
            }
        }
        next->setFocus(Qt::TabFocusReason);
    }
    name.hide();
    flag.hide();
}

void Form1::ShowWrongTries()
{
    // English says "1 wrong try" but "0 wrong tries"; a translation gives each number its form.
    const int tries = m_core.WrongTries();
    m_ui->lblWrongTries->setText(tries == 1 ? tr("%n wrong try", nullptr, tries) : tr("%n wrong tries", nullptr, tries));
}

void Form1::ShowRunTries()
{
    const std::optional<int> tries = m_core.RunWrongTries();
    if (!tries)
        return;
    m_ui->lblRunTries->setText(*tries == 1 ? tr("%n wrong try in the whole run", nullptr, *tries)
                                           : tr("%n wrong tries in the whole run", nullptr, *tries));
    m_platform.announcer.Say(m_ui->lblRunTries->text() + QLatin1Char('.'));
}

QLabel& Form1::Image1(int index) const
{
    return Element(m_image1, index, "Image1");
}

QRadioButton& Form1::Option1(int index) const
{
    return Element(m_option1, index, "Option1");
}

QLabel& Form1::Label1(int index) const
{
    return Element(m_label1, index, "Label1");
}

QRadioButton& Form1::Option2(int index) const
{
    return Element(m_option2, index, "Option2");
}

} // namespace vexlore
