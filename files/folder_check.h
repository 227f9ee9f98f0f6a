#pragma once

#include "failure/failure.h"
#include "files/file_lookup.h"
#include "files/picture_files.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace vexlore {

// The width and height of a decoded picture, in pixels, as it is shown (turned as its file says).
struct DecodedSize {
    std::int64_t width = 0;
    std::int64_t height = 0;

    bool operator==(const DecodedSize&) const = default;
};

// Decodes a picture that PictureFiles has read and checked, from `path`, as the program decodes
// it to show it, and gives its size; throws Failure naming the file when the decoder refuses it.
// The decoder lives with the user interface (FlagPictures::Decode).
using PictureDecoder =
    std::function<DecodedSize(const std::filesystem::path& path, const PictureFiles::Picture& picture)>;

// What CheckFolder found.
struct FolderCheck {
    // Every problem, in the order found, each naming its file; none when all is well.
    std::vector<Failure> problems;
    // How many picture files were read and decoded, double-size versions included.
    std::size_t picturesChecked = 0;
};

// Reads the list files and flag pictures of `folder`, matched by `key`, as the program reads them
// in each of its languages, and gives every failure the program would meet there rather than the
// first one.
//
// Contract: each province list is read by ReadListFileContents, as each language's run reads it
// (Provinces.txt; Provinces_fr.txt in its place where it stands there), its first `listLength`
// names (QuizState::ListLength); a list of too few names is a problem, and the names it holds are
// still checked. The flag descriptions that go with each list are read by ReadDescriptionFile, and
// each of their problems is one here; descriptions left out are none. Each name's picture is found, read and checked by PictureFiles and decoded by
// `decode`; so is its double-size version where one stands beside it, which must also be exactly
// twice the picture's width and height, as the program needs to show it in the picture's place. A
// failure met twice (the same file for two languages) is one problem. A `folder` that is not there,
// or is a file, is the one problem. Never throws Failure.
FolderCheck CheckFolder(const std::filesystem::path& folder, const NameKey& key, std::size_t listLength,
                        const PictureDecoder& decode);

} // namespace vexlore
