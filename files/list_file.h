#pragma once

#include "files/file_lookup.h"

#include "failure/failure.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexlore {

// The first `count` items of the province list `fileName` (a bare file name) in `folder`, or of
// the list `preferredFileName` there instead, when that is not empty and stands there.
//
// Contract: each list is found with FindFirstIgnoringCase by `key`, so that every window reads the
// same file whichever letter case it asks for. Only a preferred list of which nothing at all
// stands there gives way: one that is there but cannot be read (a link to nothing, a loop of
// links, a folder...) is reported. The file is opened without waiting (OpenedFile) and what
// stands there is found on the opened file, so nothing put in its place can block the program.
// Throws Failure naming the path when nothing but a regular file stands there, when it cannot
// be opened or read, when it is in a text encoding ReadItems does not read (naming those it
// reads), when it holds fewer than `count` items (saying how many it found, and naming the line
// of a double quote never closed that took the rest of the list) or an item longer than
// MaxItemLength bytes (saying which, and the line of its opening quote); when neither list
// stands there, the failure names both. Paths in messages go through VisiblePath.
std::vector<std::string> ReadListFile(const std::filesystem::path& folder, std::string_view fileName,
                                      std::string_view preferredFileName, const NameKey& key, std::size_t count);

// What ReadListFile finds in a list, for a check that goes on past its failure.
struct ListFileContents {
    // The names the list holds, at most `count`: all of them when it holds too few, none when
    // it fails in any other way.
    std::vector<std::string> names;
    // The Failure ReadListFile throws for this list; none when it reads.
    std::optional<Failure> failure;
};

// Reads the list exactly as ReadListFile does, with the same arguments, and gives what it found
// in place of throwing.
ListFileContents ReadListFileContents(const std::filesystem::path& folder, std::string_view fileName,
                                      std::string_view preferredFileName, const NameKey& key, std::size_t count);

} // namespace vexlore
