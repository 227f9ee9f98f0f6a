#include "exercises/flash_cards.h"

#include "exercises/flag_pictures.h"
#include "platform/handler_connection.h"
#include "quiz_data/quiz_state.h"
#include "ui_flash_cards.h"
#include "widgets/fonts.h"
#include "widgets/window_unload.h"

#include <variant>

namespace vexlore {

Form2::Form2(QuizState& quiz, FlagPictures& pictures, Platform& platform, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::Form2>()), m_core(quiz), m_quiz(quiz), m_pictures(pictures), m_platform(platform)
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
    m_core.Load();
    FlagPictures::Clear(*m_ui->Image2);
    m_ui->Image2->setAccessibleDescription(QString());
}

void Form2::Command1_Click()
{
    m_core.Start();
    m_ui->Label1->setText(QString());
    FlagPictures::Clear(*m_ui->Image2);
    m_ui->Image2->setAccessibleDescription(QString());
    m_ui->lblProgress->clear();
    // The box names Next: the focus waits there, so that Enter or Space goes on.
    m_ui->Command2->setFocus(Qt::OtherFocusReason);
    Tell(m_platform, tr("Click on NEXT to Continue"));
}

void Form2::Command2_Click()
{
    const std::variant<FlashCardCore::Card, FlashCardCore::Guard> next = m_core.Next(m_ui->Option3->isChecked());
    if (const auto* guard = std::get_if<FlashCardCore::Guard>(&next)) {
        Tell(m_platform, *guard == FlashCardCore::Guard::RandomRunEnded ? tr("Press Start To Continue")
                                                                        : tr("Press Start to Continue"));
        return;
    }

    const FlashCardCore::Card& card = std::get<FlashCardCore::Card>(next);
    m_ui->Label1->setVisible(m_ui->Option1->isChecked());
    m_pictures.Show(*m_ui->Image2, card.name);
    m_ui->Label1->setText(QString::fromStdString(card.name));
    m_ui->lblProgress->setText(tr("Flag %1 of %2").arg(card.place).arg(QuizState::ListLength));
    const QString description = QString::fromStdString(m_quiz.DescriptionOf(card.name));
    m_ui->Image2->setAccessibleDescription(description);
    m_platform.announcer.Say(m_ui->Option1->isChecked()
                                 ? tr("Flag %1 of %2: %3.").arg(card.place).arg(QuizState::ListLength).arg(m_ui->Label1->text())
                                 : tr("Flag %1 of %2, name hidden.").arg(card.place).arg(QuizState::ListLength));
    if (!description.isEmpty())
        m_platform.announcer.Say(description + QLatin1Char('.'));
}

void Form2::Command3_Click()
{
    m_ui->Label1->setVisible(true);
    if (!m_ui->Label1->text().isEmpty())
        m_platform.announcer.Say(m_ui->Label1->text() + QLatin1Char('.'));
}

void Form2::xForm2_Click()
{
    UnloadWindow(*this);
}

} // namespace vexlore
