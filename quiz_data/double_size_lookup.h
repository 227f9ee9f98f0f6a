#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace vexlore {

// Finds the double-size version of a picture, named after it with "@2x" before the extension
// ("Alberta@2x.bmp" beside "Alberta.bmp"), keeping one listing of each folder it was asked about.
class DoubleSizeLookup {
public:
    // The double-size version of the picture at `picture` (a path whose file name is the picture's
    // name as found on disk), or an empty path when its folder holds none.
    //
    // Contract: the version is found whatever its letter case, by the same rule as every other
    // file of the program (FindIgnoringCase). The folder is listed the first time it is asked
    // about and again only after its modification time has changed, so asking for every picture
    // of a folder costs one listing, whether or not the versions exist. A folder that cannot be
    // listed holds none. Nothing is opened: the caller reads and checks the file it gets.
    std::filesystem::path Find(const std::filesystem::path& picture);

    // How many times a folder was listed, for checking that asking again costs no listing.
    int ListingsMade() const { return m_listingsMade; }

private:
    struct Listing {
        std::filesystem::file_time_type modified;
        std::set<std::string> foldedNames; // the "@2x" names, ASCII letters in lower case
    };

    const Listing& ListingOf(const std::filesystem::path& folder);

    std::map<std::filesystem::path, Listing> m_listings;
    int m_listingsMade = 0;
};

} // namespace vexlore
