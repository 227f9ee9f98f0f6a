#include "exercises/self_test.h"

#include "exercises/flag_picture.h"
#include "platform/handler_connection.h"
#include "quiz_data/quiz_state.h"
#include "ui_self_test.h"
#include "widgets/control_state.h"
#include "widgets/fonts.h"
#include "widgets/window_unload.h"

#include <QButtonGroup>

#include <string>

namespace vexlore {

namespace {

// The last list position; a counter at or past it has shown the whole run.
constexpr int LastPosition = QuizState::ListLength - 1;

// From this question on, the alphabetic wrong answers are taken from a fixed place in the list,
// because the three positions after the right one would run past its end.
constexpr int FirstFixedAlphabeticQuestion = 10;
constexpr int FixedAlphabeticBase = 4;

// From this question on, the random wrong answers are taken from the first slots of the order:
// counting on from the question's own slot would reach past the order's last slot.
constexpr int FirstFixedRandomQuestion = 7;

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

} // namespace

Form3::Form3(QuizState& quiz, Platform& platform, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::Form3>()), m_quiz(quiz), m_platform(platform)
{
    m_ui->setupUi(this);
    ApplyPointSizes(*this);
    m_option5 = {m_ui->Option5_0, m_ui->Option5_1, m_ui->Option5_2, m_ui->Option5_3};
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
}

Form3::~Form3() = default;

void Form3::Form_Load()
{
    m_quiz.ShuffleChoices();
    m_quiz.ReadProvinceList("/provinces.txt");
    m_ui->Option3->setChecked(true);
    ClearPicture(*m_ui->Image2);
    HideAnswers();
}

void Form3::Command1_Click()
{
    // The previous question stays on screen until the message is closed.
    m_platform.messages.Show(StartMessage());
    HideAnswers();
    m_quiz.ShuffleProvinces();
    m_quiz.ShuffleChoices();
    m_quiz.AlphaCount = -1;
    m_quiz.RandomCount = -1;
    ClearPicture(*m_ui->Image2);
}

void Form3::Command2_Click()
{
    // "12 or more" rather than "12": another window may have moved the counter past the list.
    if (m_quiz.AlphaCount >= LastPosition) {
        m_platform.messages.Show(tr("Press Start to Continue"));
        return;
    }

    for (QRadioButton* answer : m_option5) {
        answer->setVisible(true);
        ClearSelection(*answer);
    }

    QLabel& image = *m_ui->Image2;
    const auto& names = m_quiz.ProvinceNames;
    const auto& choices = m_quiz.ChoiceOrder;

    if (m_ui->Option3->isChecked()) {
        ++m_quiz.AlphaCount;
        const std::string& name = names.at(m_quiz.AlphaCount);
        LoadPicture(image, m_quiz.FlagPicturePath(name), m_quiz.DoubleSizePictures());
        SetTag(image, Text(name));
        image.setVisible(true);

        int p = m_quiz.AlphaCount >= FirstFixedAlphabeticQuestion ? FixedAlphabeticBase : m_quiz.AlphaCount;
        SetCaption(Option5(choices.at(0)), Tag(image));
        for (int n = 1; n <= 3; ++n) {
            ++p;
            SetCaption(Option5(choices.at(n)), Text(names.at(p)));
        }
    } else if (m_ui->Option4->isChecked()) {
        m_quiz.ShuffleChoices();
        // Random mode advances the alphabetic counter too: it is this window's one counter.
        ++m_quiz.AlphaCount;
        const std::string& name = names.at(m_quiz.RandomOrder.at(m_quiz.AlphaCount));
        LoadPicture(image, m_quiz.FlagPicturePath(name), m_quiz.DoubleSizePictures());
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
    }
}

void Form3::Option5_Click(short Index)
{
    if (Caption(Option5(Index)) == Tag(*m_ui->Image2))
        m_platform.messages.Show(tr("             Correct"));
    else
        m_platform.messages.Show(tr("Try Again"));
}

void Form3::xform3_Click()
{
    UnloadWindow(*this);
}

QRadioButton& Form3::Option5(int index) const
{
    return *m_option5.at(static_cast<std::size_t>(index));
}

void Form3::HideAnswers()
{
    for (QRadioButton* answer : m_option5)
        answer->setVisible(false);
}

} // namespace vexlore
