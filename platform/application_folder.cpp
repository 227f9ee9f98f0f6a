/*
 * Converts between QString and file-system paths: through wide strings on Windows, where native
 * paths are wide, and elsewhere through QFile's file-name encoding, since native paths there are
 * bytes.
 */
#include "platform/application_folder.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace vexlore {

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
