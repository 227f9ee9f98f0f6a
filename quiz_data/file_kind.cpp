/*
 * Sorts what a path leads to into a FileKind, following symbolic links. LookAt asks for the status
 * once and tests the outcomes in a fixed order. When something on the way is not a folder, it
 * walks down the path from its start to name the obstacle.
 */
#include "quiz_data/file_kind.h"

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

FileLook LookAt(const std::filesystem::path& path)
{
    FileLook look;
    const std::filesystem::file_status status = std::filesystem::status(path, look.error);
    if (std::filesystem::is_regular_file(status)) {
        look.kind = FileKind::RegularFile;
    } else if (std::filesystem::is_directory(status)) {
        look.kind = FileKind::Folder;
    } else if (std::filesystem::exists(status)) {
        look.kind = FileKind::Special;
    } else if (look.error == std::errc::not_a_directory) {
        // This error can come with the type not_found, so it is tested before that type. For
        // "a.txt/b.bmp" with a plain file a.txt, notFolder is "a.txt".
        look.kind = FileKind::ParentNotFolder;
        look.notFolder = FirstNonFolderOnTheWay(path);
    } else if (status.type() == std::filesystem::file_type::not_found) {
        look.kind = FileKind::Missing;
    } else {
        look.kind = FileKind::Unreachable;
    }
    // The walk asks the disk again and may find no obstacle; ParentNotFolder is kept only with a
    // notFolder to name.
    if (look.kind == FileKind::ParentNotFolder && look.notFolder.empty())
        look.kind = FileKind::Missing;
    return look;
}

} // namespace vexlore
