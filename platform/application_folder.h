#pragma once

#include <QString>

#include <filesystem>

namespace vexlore {

// The folder that holds the program file, symbolic links resolved; never the current
// directory. Needs a QCoreApplication.
std::filesystem::path ApplicationFolder();

// Conversions between Qt's strings and file-system paths, exact on every platform.
std::filesystem::path ToPath(const QString& text);
QString ToQString(const std::filesystem::path& path);

} // namespace vexlore
