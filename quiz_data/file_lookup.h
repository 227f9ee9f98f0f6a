#pragma once

#include <filesystem>
#include <string_view>

namespace vexlore {

// Finds the entry `name` in `folder` whatever the letter case of its name on disk, as on a
// platform whose file names ignore case.
//
// Contract: the exact name wins when it exists; otherwise the first directory entry whose name
// equals `name` ignoring ASCII letter case; otherwise (no match, or the folder cannot be listed)
// folder / name, so that opening the result fails with the path the program asked for.
// `name` is a single path component; the caller makes sure of that.
std::filesystem::path FindIgnoringCase(const std::filesystem::path& folder, std::string_view name);

} // namespace vexlore
