#include "platform/application_folder.h"

#include <QCoreApplication>
#include <QFile>

namespace vexlore {

std::filesystem::path ApplicationFolder()
{
    // applicationDirPath() reads the running program's own file (/proc/self/exe on Linux,
    // the module file name on Windows), which is already free of symbolic links.
    return ToPath(QCoreApplication::applicationDirPath());
}

std::filesystem::path ToPath(const QString& text)
{
#ifdef _WIN32
    return std::filesystem::path(text.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(text).toStdString());
#endif
}

QString ToQString(const std::filesystem::path& path)
{
#ifdef _WIN32
    return QString::fromStdWString(path.native());
#else
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
#endif
}

} // namespace vexlore
