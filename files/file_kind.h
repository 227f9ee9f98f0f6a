#pragma once

#include <filesystem>
#include <system_error>

namespace vexlore {

// What stands at a path, as far as reading a file from it goes.
enum class FileKind {
    RegularFile,
    Missing,         // nothing there
    Folder,
    Special,         // a FIFO, socket, device or other file that is not a regular file
    ParentNotFolder, // a folder on the way is a file, not a folder
    Unreachable,     // the system could not tell (no permission, a name too long, a loop...)
};

// What stands at a path, as far as reading a file from it goes: `kind`; for Unreachable, `error`
// says why; for ParentNotFolder, `notFolder` is the first folder on the way that is not one.
struct FileLook {
    FileKind kind = FileKind::Missing;
    std::error_code error;
    std::filesystem::path notFolder;
};

// What stands at `path`, which the system refused to open with `error`: Missing only when
// nothing at all is there (a symbolic link to nothing is Unreachable), ParentNotFolder when a
// folder on the way is a file, else Unreachable.
FileLook LookAfterFailedOpen(const std::filesystem::path& path, std::error_code error);

} // namespace vexlore
