/*
 * Fills a static window's logo and maker lines once, in the constructor.
 */
#include "shell/welcome_window.h"

#include "resources/resources.h"
#include "shell/maker_texts.h"
#include "ui_welcome_window.h"
#include "widgets/fonts.h"

namespace vexlore {

frmWelcome::frmWelcome(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::frmWelcome>())
{
    m_ui->setupUi(this);
    ApplyPointSizes(*this);
    m_ui->Picture1->setPixmap(WelcomeLogo(devicePixelRatioF()));
    m_ui->Label4->setText(QString::fromUtf8(maker::CopyrightLine));
    m_ui->Label1->setText(QString::fromUtf8(maker::FirmName));
}

// Defined here, where ui_welcome_window.h makes Ui::frmWelcome complete, as the unique_ptr needs
// to delete it.
frmWelcome::~frmWelcome() = default;

} // namespace vexlore
