#include "exercises/matching.h"

#include "exercises/flag_pictures.h"
#include "failure/failure.h"
#include "platform/handler_connection.h"
#include "quiz_data/quiz_state.h"
#include "ui_matching.h"
#include "widgets/click_forwarder.h"
#include "widgets/control_state.h"
#include "widgets/focus_chain.h"
#include "widgets/fonts.h"
#include "widgets/window_unload.h"

#include <QLabel>
#include <QRadioButton>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace vexlore {

namespace {

constexpr int SlotsPerPage = 4;

// A counter at or past this has shown the run's three pages.
constexpr int RunEnd = 12;

// Where a page starts reading. Another window's Start leaves a counter at -1; that counts as
// the beginning of the list, so no position before it is ever read.
int PageStart(int counter)
{
    return std::max(counter, 0);
}

// Whether a page from `counter` would read past the last list position (or RandomOrder entry).
bool PageRunsPastTheList(int counter)
{
    return PageStart(counter) + SlotsPerPage - 1 > QuizState::LastPosition;
}

// How many more pages Next shows in the mode before one of its guards stops it.
int PagesLeft(const QuizState& quiz, bool alphabetic)
{
    if (quiz.AlphaCount >= RunEnd)
        return 0;
    int counter = alphabetic ? quiz.AlphaCount : quiz.RandomCount;
    int pages = 0;
    while (counter < RunEnd && !PageRunsPastTheList(counter)) {
        counter = PageStart(counter) + SlotsPerPage;
        ++pages;
    }
    return pages;
}

// The place among the run's pages of the page that starts at `start` (a counter from PageStart):
// the page of four that holds most of its flags. Where another window moved the counter, the
// flags it showed count as the run's too.
int PagePlace(int start)
{
    return (start + SlotsPerPage / 2) / SlotsPerPage + 1;
}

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
    : QWidget(parent), m_ui(std::make_unique<Ui::Form1>()), m_quiz(quiz), m_pictures(pictures), m_platform(platform)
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
}

Form1::~Form1() = default;

void Form1::Form_Load()
{
    m_quiz.ReadProvinceList("/provinces.txt");
    for (int i = 0; i < SlotsPerPage; ++i) {
        Option2(i).hide();
        Option1(i).hide();
        Label1(i).hide();
    }
    m_ui->Frame1->hide();
}

void Form1::Command4_Click()
{
    // Seeded twice here and once more by ShuffleChoices. One seeding would do; the others are
    // kept because Learn 2's Start has always seeded so, and they cost nothing: every seeding
    // starts a sequence of its own (RandomSource), so the orders are as random as after one.
    m_quiz.SeedFromClock();
    m_quiz.AlphaCount = 0;
    m_quiz.RandomCount = 0;
    m_quiz.PickedName = QuizState::NoPick;
    m_quiz.PickedFlag = QuizState::NoPick;
    m_quiz.SeedFromClock();
    m_quiz.ShuffleProvinces();
    m_quiz.ShuffleChoices();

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
    m_runOrders = m_quiz.OrdersMade();
    m_runWrongTries = 0;
    Tell(m_platform, tr("Click on NEXT to Continue"));
}

void Form1::Command2_Click()
{
    m_quiz.PickedName = QuizState::NoPick;
    m_quiz.PickedFlag = QuizState::NoPick;

    const bool alphabetic = m_ui->Option3->isChecked();
    if (m_quiz.AlphaCount >= RunEnd || (alphabetic && PageRunsPastTheList(m_quiz.AlphaCount))) {
        Tell(m_platform, tr("Press Start to Continue"), this, &Form1::ShowRunTries);
        return;
    }

    m_ui->Frame1->show();
    for (int i = 0; i < SlotsPerPage; ++i) {
        ClearSelection(Option2(i));
        Label1(i).setText(QString());
    }

    if (alphabetic) {
        for (int i = 0; i < SlotsPerPage; ++i) {
            ClearSelection(Option1(i));
            ClearSelection(Option2(i));
            Option1(i).show();
            Option2(i).show();
            Image1(i).show();
        }
        m_quiz.AlphaCount = PageStart(m_quiz.AlphaCount);
        CountPage(alphabetic, m_quiz.AlphaCount);
        for (int i = 0; i < SlotsPerPage; ++i) {
            const std::string& name = m_quiz.ProvinceNames.at(static_cast<std::size_t>(m_quiz.AlphaCount));
            const QString caption = QString::fromStdString(name);
            SetCaption(Option2(m_quiz.ChoiceOrder.at(static_cast<std::size_t>(i))), caption);
            SetTag(Image1(i), caption);
            m_pictures.Show(Image1(i), name);
            ++m_quiz.AlphaCount;
        }
        return;
    }

    if (m_quiz.RandomCount >= RunEnd || PageRunsPastTheList(m_quiz.RandomCount)) {
        Tell(m_platform, tr("Press Start to Continue"), this, &Form1::ShowRunTries);
        return;
    }

    // A new page opens with no flag selected, in this mode as in the other: PickedFlag says
    // none is picked, and a selected flag button would say otherwise.
    m_quiz.RandomCount = PageStart(m_quiz.RandomCount);
    CountPage(alphabetic, m_quiz.RandomCount);
    for (int i = 0; i < SlotsPerPage; ++i) {
        ClearSelection(Option1(i));
        const int position = m_quiz.RandomOrder.at(static_cast<std::size_t>(m_quiz.RandomCount));
        const std::string& name = m_quiz.ProvinceNames.at(static_cast<std::size_t>(position));
        const QString caption = QString::fromStdString(name);
        SetCaption(Option2(m_quiz.ChoiceOrder.at(static_cast<std::size_t>(i))), caption);
        Option2(i).show();
        SetTag(Image1(i), caption);
        m_pictures.Show(Image1(i), name);
        Image1(i).show();
        Option1(i).show();
        ++m_quiz.RandomCount;
    }
}

void Form1::Option1_Click(short Index)
{
    m_quiz.PickedFlag = Index;
    MatchPicks();
}

void Form1::Option2_Click(short Index)
{
    m_quiz.PickedName = Index;
    MatchPicks();
}

void Form1::xform1_Click()
{
    UnloadWindow(*this);
}

void Form1::MatchPicks()
{
    // With either pick at the no-pick slot nothing matches: Image1(5) has no tag and Option2(5)
    // keeps its design caption, neither of which is a province name.
    const QString name = Tag(Image1(m_quiz.PickedFlag));
    if (name != Caption(Option2(m_quiz.PickedName))) {
        // A wrong pair is a flag and a name both still to match; a pick that stays on a matched
        // (hidden) button, or on none, pairs nothing.
        if (m_quiz.PickedFlag != QuizState::NoPick && m_quiz.PickedName != QuizState::NoPick
            && !Option1(m_quiz.PickedFlag).isHidden() && !Option2(m_quiz.PickedName).isHidden()) {
            ++m_wrongTries;
            ++m_runWrongTries;
            ShowWrongTries();
        }
        return;
    }

    // The name is written beside its flag once the user has closed the box.
    Tell(m_platform, tr("Corect"), this, &Form1::WriteMatch, static_cast<short>(m_quiz.PickedFlag),
         static_cast<short>(m_quiz.PickedName));
}

void Form1::WriteMatch(short flag, short name)
{
    Label1(flag).setText(Tag(Image1(flag)));
    Label1(flag).show();
    TakeAwayPair(Option1(flag), Option2(name));
    // The last pair of the run's last page: the run is done.
    const bool pageDone = std::none_of(m_option1.begin(), m_option1.end(),
                                       [this](const QRadioButton* button) { return button->isVisibleTo(this); });
    if (pageDone && PagesLeft(m_quiz, m_pageAlphabetic) == 0)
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

void Form1::CountPage(bool alphabetic, int start)
{
    // Another window's Start has begun a new run since this window's last page.
    if (m_quiz.OrdersMade() != m_runOrders) {
        m_runOrders = m_quiz.OrdersMade();
        m_runWrongTries = 0;
    }
    m_pageAlphabetic = alphabetic;
    m_ui->lblPage->setText(tr("Page %1 of %2").arg(PagePlace(start)).arg(RunEnd / SlotsPerPage));
    m_ui->lblRunTries->clear();
    m_wrongTries = 0;
    ShowWrongTries();
}

void Form1::ShowWrongTries()
{
    // English says "1 wrong try" but "0 wrong tries"; a translation gives each number its form.
    m_ui->lblWrongTries->setText(m_wrongTries == 1 ? tr("%n wrong try", nullptr, m_wrongTries)
                                                   : tr("%n wrong tries", nullptr, m_wrongTries));
}

void Form1::ShowRunTries()
{
    if (m_ui->lblPage->text().isEmpty())
        return;
    m_ui->lblRunTries->setText(m_runWrongTries == 1 ? tr("%n wrong try in the whole run", nullptr, m_runWrongTries)
                                                    : tr("%n wrong tries in the whole run", nullptr, m_runWrongTries));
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
