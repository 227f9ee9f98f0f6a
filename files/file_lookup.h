#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace vexlore {

// The form in which two file names are compared when no file has the exact name asked for: names
// whose keys are equal match. Takes and gives UTF-8. The program's own rule is FileNameKey, which
// needs Qt and is given to the file layer by the program's start.
using NameKey = std::function<std::string(std::string_view)>;

// The key that ignores ASCII letter case, and nothing else: the rule of the checks that run
// without Qt (the fuzz target).
std::string AsciiCaseKey(std::string_view name);

// Finds the entry `name` in `folder` whatever the letter case of its name on disk, as on a
// platform whose file names ignore case.
//
// Contract: the exact name wins when it exists; otherwise, of the directory entries whose names
// have the same `key` as `name`, the one whose name comes first in byte order, so that the choice
// never depends on the order in which the folder lists them; otherwise (no match, or the folder
// cannot be listed) folder / name, so that opening the result fails with the path the program
// asked for. `name` is a single path component; the caller makes sure of that.
std::filesystem::path FindIgnoringCase(const std::filesystem::path& folder, std::string_view name,
                                       const NameKey& key);

// As FindIgnoringCase, but an exact match has no precedence: of all the entries whose names have
// the same `key` as `name`, the first in byte order. Names that differ only in case so find the
// same entry whichever of them is asked for.
std::filesystem::path FindFirstIgnoringCase(const std::filesystem::path& folder, std::string_view name,
                                            const NameKey& key);

} // namespace vexlore
