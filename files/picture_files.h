#pragma once

#include "failure/failure.h"
#include "files/double_size_lookup.h"
#include "files/file_lookup.h"
#include "files/picture_check.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace vexlore {

// The flag pictures of the program folder: where each one is, its bytes read safely and checked,
// and its double-size version. Everything but decoding, which the user interface does.
class PictureFiles {
public:
    // A picture file read whole and checked: what the decoder is given.
    struct Picture {
        std::string bytes;
        PictureFormat format = PictureFormat::Unknown;
    };

    // `key` is how picture files are matched when no file has the exact name (FindIgnoringCase),
    // for the pictures and their double-size versions alike.
    PictureFiles(std::filesystem::path appFolder, NameKey key);

    // The flag picture of `name`: <app folder>/Pennox/<name>.bmp with the platform's separator,
    // the folder and the file found by the name key. The name is used exactly as stored; ""
    // gives <app folder>/Pennox/.bmp. Throws Failure, without touching the disk, for a name that
    // would lead outside the picture folder (one holding '/', '\' or NUL, or being "." or "..")
    // and for a name whose file name, ".bmp" included, would be longer than 255 bytes.
    std::filesystem::path FlagPicturePath(std::string_view name) const;

    // The picture file at `path`, read once and checked with CheckPicture. Throws Failure naming
    // the file and the fault when nothing but a regular file stands there (found on the opened
    // file, so nothing can block the program), when it cannot be read or is longer than a flag
    // picture can be, or when CheckPicture refuses it (not BMP, PNG or JPEG, too large, cut
    // short, pixels the file leaves unset).
    Picture Read(const std::filesystem::path& path) const;

    // The double-size version of the picture at `path` (DoubleSizeLookup); empty when none.
    std::filesystem::path DoubleSizeOf(const std::filesystem::path& path) { return m_doubleSizes.Find(path); }

    // Throws the failure to load the picture at `path` for `reason`, as Read does.
    [[noreturn]] static void ThrowLoadFailure(const std::filesystem::path& path, Failure::Argument reason);

private:
    std::filesystem::path m_appFolder;
    NameKey m_nameKey;
    DoubleSizeLookup m_doubleSizes;
};

} // namespace vexlore
