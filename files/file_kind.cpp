#include "files/file_kind.h"

namespace vexlore {

namespace {

// The first ancestor of `path` that exists and is not a folder; empty when there is none.
std::filesystem::path FirstNonFolderOnTheWay(const std::filesystem::path& path)
{
    std::filesystem::path partial;
    for (auto part = path.begin(); part != path.end(); ++part) {
        if (std::next(part) == path.end())
            break;
        partial /= *part;
        std::error_code error;
        const std::filesystem::file_status status = std::filesystem::status(partial, error);
        if (std::filesystem::exists(status) && !std::filesystem::is_directory(status))
            return partial;
    }
    return {};
}

} // namespace

FileLook LookAfterFailedOpen(const std::filesystem::path& path, std::error_code error)
{
    FileLook look{FileKind::Unreachable, error, {}};
    if (error == std::errc::not_a_directory || error == std::errc::no_such_file_or_directory) {
        // Windows says only "not found" when a folder on the way is a file.
        look.notFolder = FirstNonFolderOnTheWay(path);
        if (!look.notFolder.empty()) {
            look.kind = FileKind::ParentNotFolder;
        } else {
            // A symbolic link to nothing is there, though nothing can be read through it.
            std::error_code notThere;
            if (!std::filesystem::exists(std::filesystem::symlink_status(path, notThere)))
                look.kind = FileKind::Missing;
        }
    }
    return look;
}

} // namespace vexlore
