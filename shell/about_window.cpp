#include "shell/about_window.h"

#include "platform/handler_connection.h"
#include "platform/registry.h"
#include "resources/resources.h"
#include "shell/maker_texts.h"
#include "shell/program_version.h"
#include "ui_about_window.h"
#include "widgets/fonts.h"
#include "widgets/window_unload.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QStringList>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace vexlore {

namespace {

// Where the registry names the system information viewer: first its program file, then the
// folder that holds MSINFO32.EXE.
const QString SysInfoKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString SysInfoValue = QStringLiteral("PATH");
const QString SysInfoLocationKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const QString SysInfoLocationValue = QStringLiteral("MSINFO");
const QString SysInfoProgram = QStringLiteral("MSINFO32.EXE");

constexpr std::size_t ValueBufferSize = 1024;

// Closes an open registry key when it goes out of scope.
class OpenKey {
public:
    OpenKey(Registry& registry, Registry::Key key) : m_registry(registry), m_key(key) {}
    ~OpenKey() { m_registry.CloseKey(m_key); }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;

private:
    Registry& m_registry;
    Registry::Key m_key;
};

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
    OpenLink(m_ui->lblLink->text());
}

void frmAbout::StartSysInfo()
{
    bool started = false;
    try {
        QString sysInfoPath;
        bool found = GetKeyValue(Registry::LocalMachine, SysInfoKey, SysInfoValue, sysInfoPath);
        if (!found
            && GetKeyValue(Registry::LocalMachine, SysInfoLocationKey, SysInfoLocationValue, sysInfoPath)) {
            sysInfoPath += QDir::separator() + SysInfoProgram;
            found = m_platform.files.FileExists(sysInfoPath);
        }
        // The first value's path is started as it stands: a missing file fails to start.
        if (found) {
            m_platform.programs.Start(sysInfoPath);
            started = true;
        }
    } catch (const std::exception&) {
        // Reported below, like every other way of not starting the viewer.
    }
    if (!started)
        m_platform.messages.Show(tr("System Information Is Unavailable At This Time"));
}

bool frmAbout::GetKeyValue(std::uint32_t rootKey, const QString& keyPath, const QString& valueName,
                           QString& valueText)
{
    Registry& registry = m_platform.registry;
    Registry::Key key{};
    if (registry.OpenKey(rootKey, keyPath.toLocal8Bit(), key) != Registry::Success) {
        valueText.clear();
        return false;
    }
    const OpenKey open(registry, key);

    std::array<unsigned char, ValueBufferSize> buffer{};
    auto size = static_cast<std::uint32_t>(buffer.size());
    std::uint32_t type = 0;
    if (registry.QueryValue(key, valueName.toLocal8Bit(), type, buffer.data(), size) != Registry::Success) {
        valueText.clear();
        return false;
    }

    const auto end = std::find(buffer.begin(), buffer.end(), 0);
    if (end == buffer.end())
        throw std::runtime_error("The registry value " + valueName.toStdString() + " has no end.");
    const QString text = QString::fromLocal8Bit(reinterpret_cast<const char*>(buffer.data()),
                                                end - buffer.begin());

    switch (type) {
    case Registry::TypeString:
        valueText = text;
        break;
    case Registry::TypeNumber: {
        // A number value is four bytes, least significant first.
        const std::uint32_t number = buffer[0] | buffer[1] << 8 | buffer[2] << 16
                                     | static_cast<std::uint32_t>(buffer[3]) << 24;
        valueText = QString::number(number);
        break;
    }
    default:
        break;
    }
    return true;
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

void frmAbout::OpenLink(const QString& text)
{
    m_platform.links.OpenLink(text);
}

} // namespace vexlore
