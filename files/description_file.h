#pragma once

#include "failure/failure.h"
#include "files/file_lookup.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vexlore {

// The flag descriptions beside a province list: what a screen reader says of each flag, in the
// list's order, and what is wrong with the file.
struct Descriptions {
    // One per flag, the n-th for the list's n-th name; "" where the file gives none.
    std::vector<std::string> texts;
    // The file's faults, each as the province list's reader words its own; none for a sound file
    // or for none at all.
    std::vector<Failure> problems;
};

// The descriptions file that goes with the province list `listFileName`: its name with
// "Provinces" at its start (in any letter case) made "Descriptions" ("Provinces_fr.txt" gives
// "Descriptions_fr.txt"); "" for a list of another name.
std::string DescriptionFileFor(std::string_view listFileName);

// The descriptions of `count` flags in the file `fileName` (a bare file name) of `folder`, or in
// `preferredFileName` there instead when that is not empty and stands there.
//
// Contract: the file is optional and never ends the program. It is found, opened and read as
// ReadListFile finds, opens and reads the list: by FindFirstIgnoringCase with `key`, without
// waiting, its items read by ReadItems. When neither file stands there, every text is "" and
// there is no problem. A file that stands there but cannot be opened or read, is in an encoding
// ReadItems does not read, holds an item longer than MaxItemLength bytes or a double quote never
// closed, or holds fewer than `count` items, gives a problem naming the path (VisiblePath) and
// the fault; the items read before the fault are kept, the rest are "". Always `count` texts.
Descriptions ReadDescriptionFile(const std::filesystem::path& folder, std::string_view fileName,
                                 std::string_view preferredFileName, const NameKey& key, std::size_t count);

} // namespace vexlore
