#pragma once

#include "files/file_lookup.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace vexlore {

// Finds the double-size version of a picture, named after it with "@2x" before the extension
// ("Alberta@2x.bmp" beside "Alberta.bmp"), keeping a listing of each folder it was asked about.
class DoubleSizeLookup {
public:
    // `key` is the rule by which names match, the one every other file of the program is found by.
    explicit DoubleSizeLookup(NameKey key) : m_key(std::move(key)) {}

    // The double-size version of the picture at `picture` (a path whose file name is the picture's
    // name as found on disk), or an empty path when its folder holds none.
    //
    // Contract: the version is found by the name key, as FindIgnoringCase finds a file: the exact
    // name first, else the first in byte order of the names with its key. A folder is listed the
    // first time it is asked about and again when its modification time has changed; a version
    // found costs no listing after that. A version not found lists the folder again, unless it was
    // just listed: a folder's time can be put back (some copy tools do), and a version added then
    // is still found. A folder that cannot be listed holds none. Nothing is opened: the caller
    // reads and checks the file it gets.
    std::filesystem::path Find(const std::filesystem::path& picture);

    // How many times a folder was listed, for checking what asking again costs.
    int ListingsMade() const { return m_listingsMade; }

private:
    struct Listing {
        std::filesystem::file_time_type modified;
        std::map<std::string, std::string> firstByKey; // the "@2x" names' keys -> the first such name
        std::set<std::string> names;                   // the "@2x" names as they are (UTF-8)
    };

    Listing& List(const std::filesystem::path& folder);

    NameKey m_key;
    std::map<std::filesystem::path, Listing> m_listings;
    int m_listingsMade = 0;
};

} // namespace vexlore
