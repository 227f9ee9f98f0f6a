#include "platform/system_registry.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QtGlobal>

#include <cstring>

namespace vexlore {

namespace {

// The one key the stand-in has, and the handle it gives out for it.
constexpr char ViewerKeyPath[] = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr char ViewerValueName[] = "PATH";
constexpr Registry::Key ViewerKey = 1;

constexpr std::int32_t InvalidHandle = 6; // ERROR_INVALID_HANDLE

// Registry names ignore letter case.
bool SameName(const QByteArray& name, const char* known)
{
    return name.compare(QByteArrayView(known), Qt::CaseInsensitive) == 0;
}

} // namespace

QString SystemInformationViewer()
{
#ifdef Q_OS_MACOS
    for (const char* candidate :
         {"/System/Applications/Utilities/System Information.app/Contents/MacOS/System Information",
          "/Applications/Utilities/System Information.app/Contents/MacOS/System Information"}) {
        const QFileInfo program(QString::fromUtf8(candidate));
        if (program.isFile() && program.isExecutable())
            return program.filePath();
    }
    return {};
#else
    for (const char* name : {"hardinfo", "kinfocenter"}) {
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!program.isEmpty())
            return program;
    }
    return {};
#endif
}

std::int32_t SystemRegistry::OpenKey(std::uint32_t root, const QByteArray& path, Key& key)
{
    key = Key{};
    if (root != LocalMachine || !SameName(path, ViewerKeyPath))
        return NotFound;
    key = ViewerKey;
    return Success;
}

std::int32_t SystemRegistry::QueryValue(Key key, const QByteArray& name, std::uint32_t& type,
                                        unsigned char* data, std::uint32_t& size)
{
    if (key != ViewerKey)
        return InvalidHandle;
    if (!SameName(name, ViewerValueName))
        return NotFound;
    const QString viewer = SystemInformationViewer();
    if (viewer.isEmpty())
        return NotFound;

    // A string value holds its text and the terminating zero byte.
    const QByteArray text = viewer.toLocal8Bit();
    const auto needed = static_cast<std::uint32_t>(text.size() + 1);
    type = TypeString;
    if (needed > size) {
        size = needed;
        return MoreData;
    }
    std::memcpy(data, text.constData(), needed);
    size = needed;
    return Success;
}

std::int32_t SystemRegistry::CloseKey(Key key)
{
    return key == ViewerKey ? Success : InvalidHandle;
}

} // namespace vexlore
