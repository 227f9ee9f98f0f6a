/*
 * Steps through the province flags one at a time, using counters and lists held in the QuizState
 * shared with other windows. Start shuffles the order and rewinds both counters; each Next
 * advances the counter of the chosen mode, turns it into a list position, and shows that flag, its
 * name and the progress line. Form_Load has to fill the name list before Next can read it.
 */
#include "exercises/flash_cards.h"

#include "exercises/flag_pictures.h"
#include "platform/handler_connection.h"
#include "quiz_data/quiz_state.h"
#include "ui_flash_cards.h"
#include "widgets/fonts.h"
#include "widgets/window_unload.h"

namespace vexlore {

Form2::Form2(QuizState& quiz, FlagPictures& pictures, Platform& platform, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::Form2>()), m_quiz(quiz), m_pictures(pictures), m_platform(platform)
{
    m_ui->setupUi(this);
    ApplyPointSizes(*this);
    addAction(m_ui->xForm2);

    ConnectHandler(m_platform, m_ui->Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    ConnectHandler(m_platform, m_ui->Command2, &QPushButton::clicked, this, &Form2::Command2_Click);
    ConnectHandler(m_platform, m_ui->Command3, &QPushButton::clicked, this, &Form2::Command3_Click);
    ConnectHandler(m_platform, m_ui->xForm2, &QAction::triggered, this, &Form2::xForm2_Click);
}

// Defined here, where Ui::Form2 is a complete type, as the unique_ptr needs to delete it.
Form2::~Form2() = default;

void Form2::Form_Load()
{
    m_quiz.SeedFromClock();
    m_quiz.ReadProvinceList("/Provinces.txt");
    FlagPictures::Clear(*m_ui->Image2);
}

void Form2::Command1_Click()
{
    m_quiz.ShuffleProvinces();
    m_ui->Label1->setText(QString());
    // Next increments before it reads, so -1 makes the first flag position 0.
    m_quiz.AlphaCount = -1;
    m_quiz.RandomCount = -1;
    FlagPictures::Clear(*m_ui->Image2);
    m_ui->lblProgress->clear();
    Tell(m_platform, tr("Click on NEXT to Continue"));
}

void Form2::Command2_Click()
{
    // "12 or more" rather than "12": another window may have moved a counter past the list.
    if (m_quiz.RandomCount >= QuizState::LastPosition) {
        Tell(m_platform, tr("Press Start To Continue"));
        return;
    }
    // Both counters are checked whatever the mode, so a run finished in one mode also stops the
    // other until Start.
    if (m_quiz.AlphaCount >= QuizState::LastPosition) {
        Tell(m_platform, tr("Press Start to Continue"));
        return;
    }

    // Set anew on each Next, so a name revealed by Command3 stays visible only for the current
    // flag.
    m_ui->Label1->setVisible(m_ui->Option1->isChecked());

    int position = 0;
    int place = 0;
    if (m_ui->Option3->isChecked()) {
        ++m_quiz.AlphaCount;
        position = m_quiz.AlphaCount;
        place = m_quiz.AlphaCount;
    } else {
        ++m_quiz.RandomCount;
        // With RandomCount at 4 and RandomOrder[4] at 9, name 9 is shown but the progress line
        // says flag 5.
        position = m_quiz.RandomOrder.at(m_quiz.RandomCount);
        place = m_quiz.RandomCount;
    }

    const std::string& name = m_quiz.ProvinceNames.at(position);
    // If this throws, the counter has already advanced, while the name and progress texts stay as
    // they were.
    m_pictures.Show(*m_ui->Image2, name);
    m_ui->Label1->setText(QString::fromStdString(name));
    ShowProgress(place);
}

void Form2::Command3_Click()
{
    m_ui->Label1->setVisible(true);
}

void Form2::ShowProgress(int place)
{
    // The place in the whole run of thirteen, as the shared counter has it: after another window
    // moved the counter, the flags shown there count too, and a run set back begins again.
    m_ui->lblProgress->setText(tr("Flag %1 of %2").arg(place + 1).arg(QuizState::ListLength));
}

void Form2::xForm2_Click()
{
    UnloadWindow(*this);
}

} // namespace vexlore
