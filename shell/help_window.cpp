/*
 * Builds a page whose fixed lines are set on construction, while Form_Load, run before the page is
 * shown, fills in the link; clicks and the exit action arrive through ConnectHandler.
 */
#include "shell/help_window.h"

#include "platform/handler_connection.h"
#include "shell/maker_texts.h"
#include "ui_help_window.h"
#include "widgets/fonts.h"
#include "widgets/window_unload.h"

namespace vexlore {

frmHelp1::frmHelp1(Platform& platform, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::frmHelp1>()), m_platform(platform)
{
    m_ui->setupUi(this);
    ApplyPointSizes(*this);
    // The main window puts a child's own actions in its menu bar in place of the frame's commands,
    // so this makes the exit action appear there.
    addAction(m_ui->mnuExit);

    m_ui->Label1->setText(maker::Translated(maker::DistributionTerms));
    m_ui->Label4->setText(maker::Translated(maker::AuthorLine));
    m_ui->Label6->setText(QString::fromUtf8(maker::MakerName));
    m_ui->Label7->setText(QString::fromUtf8(maker::StreetAddress));
    m_ui->Label8->setText(QString::fromUtf8(maker::CityLine));
    m_ui->Label9->setText(QString::fromUtf8(maker::TelephoneNumber));

    ConnectHandler(m_platform, m_ui->lblLink, &LinkLabel::clicked, this, &frmHelp1::lblLink_Click);
    ConnectHandler(m_platform, m_ui->mnuExit, &QAction::triggered, this, &frmHelp1::mnuExit_Click);
}

frmHelp1::~frmHelp1() = default;

void frmHelp1::Form_Load()
{
    m_ui->lblLink->setText(QString::fromUtf8(maker::CatalogAddress));
    // Comes after the text, because styling ends by sizing the label to it.
    m_ui->lblLink->StyleAsLink();
}

void frmHelp1::lblLink_Click()
{
    m_platform.links.OpenLink(m_ui->lblLink->text());
}

void frmHelp1::mnuExit_Click()
{
    UnloadWindow(*this);
}

} // namespace vexlore
