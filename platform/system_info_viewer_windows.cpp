#include "failure/failure.h"
#include "platform/desktop_services.h"
#include "platform/windows_registry.h"

#include <QFileInfo>

#include <algorithm>
#include <array>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace vexlore {

namespace {

// Where the registry names the system information viewer: first its program file, then the
// folder that holds MSINFO32.EXE.
const QString SysInfoKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString SysInfoValue = QStringLiteral("PATH");
const QString SysInfoLocationKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const QString SysInfoLocationValue = QStringLiteral("MSINFO");
const QString SysInfoProgram = QStringLiteral("\\MSINFO32.EXE");

constexpr std::size_t ValueBufferSize = 1024;

// The predefined root handles are 32-bit values sign-extended to the width of a handle.
HKEY RootHandle(std::uint32_t root)
{
    return reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG_PTR>(static_cast<LONG>(root))));
}

// Closes an open registry key when it goes out of scope.
class OpenKey {
public:
    explicit OpenKey(HKEY key) : m_key(key) {}
    ~OpenKey() { RegCloseKey(m_key); }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;

private:
    HKEY m_key;
};

// True when a plain file that is neither hidden nor a system file exists at `path`; folders and
// anything that cannot be asked about count as missing.
bool PlainFileExists(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile() || file.isHidden())
        return false;
    // System files are hidden from an ordinary listing too; QFileInfo does not tell them apart.
    const DWORD attributes = GetFileAttributesW(reinterpret_cast<LPCWSTR>(path.utf16()));
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_SYSTEM);
}

} // namespace

bool GetKeyValue(std::uint32_t rootKey, const QString& keyPath, const QString& valueName, QString& valueText)
{
    // Reading needs KEY_READ only; asking for more would fail under HKEY_LOCAL_MACHINE on an
    // ordinary user account.
    HKEY key = nullptr;
    if (RegOpenKeyExA(RootHandle(rootKey), keyPath.toLocal8Bit().constData(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
        valueText.clear();
        return false;
    }
    const OpenKey open(key);

    std::array<unsigned char, ValueBufferSize> buffer{};
    DWORD size = static_cast<DWORD>(buffer.size());
    DWORD type = 0;
    if (RegQueryValueExA(key, valueName.toLocal8Bit().constData(), nullptr, &type, buffer.data(), &size)
        != ERROR_SUCCESS) {
        valueText.clear();
        return false;
    }

    const auto end = std::find(buffer.begin(), buffer.end(), 0);
    if (end == buffer.end())
        throw Failure("vexlore::frmAbout", QT_TRANSLATE_NOOP("vexlore::frmAbout", "The registry value %1 has no end."),
                      {Failure::Shown(valueName.toStdString())});
    const QString text = QString::fromLocal8Bit(reinterpret_cast<const char*>(buffer.data()),
                                                end - buffer.begin());

    switch (type) {
    case REG_SZ:
        valueText = text;
        break;
    case REG_DWORD: {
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

std::optional<QString> DesktopServices::ViewerPath()
{
    QString path;
    // The first value's path is given as it stands: a missing file fails to start.
    if (GetKeyValue(LocalMachine, SysInfoKey, SysInfoValue, path))
        return path;
    if (GetKeyValue(LocalMachine, SysInfoLocationKey, SysInfoLocationValue, path)) {
        path += SysInfoProgram;
        if (PlainFileExists(path))
            return path;
    }
    return std::nullopt;
}

} // namespace vexlore
