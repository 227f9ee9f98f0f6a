#pragma once

#include <QString>

#include <filesystem>

namespace vexlore {

// The folder that holds the program file, symbolic links resolved, exactly as the system names
// it (bytes that are not valid UTF-8 included): /proc/self/exe on Linux, GetModuleFileNameW on
// Windows, the executable inside the bundle on macOS. Never the current directory: throws
// Failure, to be shown in the user's language, when the system does not say. In a browser, the
// folder of the page's in-memory file system that the page puts the list and pictures in.
std::filesystem::path ApplicationFolder();

// The folder of the program file the system named `programFile`; throws as ApplicationFolder
// does when that is no absolute path of a file in a folder. Not in a browser, which has no
// program file.
std::filesystem::path FolderOfProgram(const std::filesystem::path& programFile);

// Conversions between Qt's strings and file-system paths, exact on every platform.
std::filesystem::path ToPath(const QString& text);
QString ToQString(const std::filesystem::path& path);

} // namespace vexlore
