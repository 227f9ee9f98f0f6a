#pragma once

#include "files/file_lookup.h"

#include <cstddef>
#include <filesystem>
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
// be opened or read, when it holds fewer than `count` items (saying how many it found) or an item
// longer than MaxItemLength bytes (saying which); when neither list stands there, the failure
// names both. Paths in messages go through VisiblePath.
std::vector<std::string> ReadListFile(const std::filesystem::path& folder, std::string_view fileName,
                                      std::string_view preferredFileName, const NameKey& key, std::size_t count);

} // namespace vexlore
