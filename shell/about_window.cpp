#include "shell/about_window.h"

#include "platform/handler_connection.h"
#include "resources/resources.h"
#include "shell/maker_texts.h"
#include "shell/program_version.h"
#include "ui_about_window.h"
#include "widgets/fonts.h"
#include "widgets/window_unload.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QStringList>

#include <exception>
#include <optional>
#include <utility>

namespace vexlore {

namespace {

QString DescriptionBlock()
{
    const QStringList lines{QString::fromUtf8(maker::CopyrightLine), QString(),
                            QString::fromUtf8(maker::MakerName).toUpper(),
                            QString::fromUtf8(maker::StreetAddress), QString::fromUtf8(maker::CityLine)};
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

frmAbout::frmAbout(Platform& platform, WelcomeWindowSwitch welcome, QWidget* parent)
    : QWidget(parent),
      m_ui(std::make_unique<Ui::frmAbout>()),
      m_platform(platform),
      m_welcome(std::move(welcome))
{
    m_ui->setupUi(this);
    ApplyPointSizes(*this);
    // The picture box sizes itself to its picture and its border.
    const QPixmap logo = AboutLogo(devicePixelRatioF());
    m_ui->picIcon->setPixmap(logo);
    const int border = m_ui->picIcon->frameWidth();
    m_ui->picIcon->resize(logo.deviceIndependentSize().toSize() + QSize(2 * border, 2 * border));

    ConnectHandler(m_platform, m_ui->cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    ConnectHandler(m_platform, m_ui->cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);
    ConnectHandler(m_platform, m_ui->lblLink, &LinkLabel::clicked, this, &frmAbout::lblLink_Click);
}

frmAbout::~frmAbout() = default;

void frmAbout::Form_Load()
{
    m_welcome.Close();
    m_ui->lblVersion->setText(tr("Version %1.%2.%3")
                                  .arg(Version.Major)
                                  .arg(Version.Minor)
                                  .arg(Version.Revision));
    const QString title = QCoreApplication::applicationName();
    m_ui->lblTitle->setText(title);
    setWindowTitle(tr("About %1").arg(title));
    m_ui->lblDescription->setText(DescriptionBlock());
    m_ui->lblDisclaimer->setText(maker::Translated(maker::Notice));
    m_ui->lblLink->setText(QString::fromUtf8(maker::HomePageAddress));
    m_ui->lblLink->StyleAsLink();
}

void frmAbout::cmdOK_Click()
{
    UnloadWindow(*this);
    m_welcome.Open();
}

void frmAbout::cmdSysInfo_Click()
{
    StartSysInfo();
}

void frmAbout::lblLink_Click()
{
    m_platform.links.OpenLink(m_ui->lblLink->text());
}

void frmAbout::StartSysInfo()
{
    bool started = false;
    try {
        // The path is started as it stands: a missing file fails to start.
        if (const std::optional<QString> path = m_platform.sysInfo.ViewerPath()) {
            m_platform.programs.Start(*path);
            started = true;
        }
    } catch (const std::exception&) {
        // Reported below, like every other way of not starting the viewer.
    }
    if (!started)
        Tell(m_platform, tr("System Information Is Unavailable At This Time"));
}

void frmAbout::keyPressEvent(QKeyEvent* event)
{
    // "OK" is the window's cancel button, and its default one: Esc anywhere presses it, and so
    // does Enter wherever the focused control does not take Enter itself.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            m_ui->cmdOK->click();
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

} // namespace vexlore
