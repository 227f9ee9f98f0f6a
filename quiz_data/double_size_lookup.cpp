/*
 * Decides from a cached set of folded names whether a folder holds a picture's "@2x" version, and
 * asks FindIgnoringCase for its real path when the set has it. Find builds the wanted name;
 * ListingOf supplies the set for the folder, made anew when the modification time differs. Both
 * sides fold names with AsciiCaseKey, so they must go on using the same key.
 */
#include "quiz_data/double_size_lookup.h"

#include "quiz_data/file_lookup.h"

#include <string_view>
#include <system_error>

namespace vexlore {

namespace {

constexpr std::string_view DoubleSizeMark = "@2x";

std::string Utf8Name(const std::filesystem::path& path)
{
    const std::u8string name = path.filename().u8string();
    return std::string(name.begin(), name.end());
}

// "Alberta.bmp" -> "Alberta@2x.bmp"; a name without an extension gets the mark at its end.
std::string DoubleSizeName(std::string name)
{
    const std::size_t dot = name.rfind('.');
    name.insert(dot == std::string::npos ? name.size() : dot, DoubleSizeMark);
    return name;
}

} // namespace

std::filesystem::path DoubleSizeLookup::Find(const std::filesystem::path& picture)
{
    const std::string wanted = DoubleSizeName(Utf8Name(picture));
    const std::filesystem::path folder = picture.parent_path();
    if (!ListingOf(folder).foldedNames.contains(AsciiCaseKey(wanted)))
        return {};
    return FindIgnoringCase(folder, wanted);
}

const DoubleSizeLookup::Listing& DoubleSizeLookup::ListingOf(const std::filesystem::path& folder)
{
    std::error_code error;
    // Read before the listing, so that a change made during it can show as a different time on the
    // next call.
    const std::filesystem::file_time_type modified = std::filesystem::last_write_time(folder, error);
    const auto known = m_listings.find(folder);
    if (known != m_listings.end() && !error && known->second.modified == modified)
        return known->second;

    Listing& listing = m_listings[folder];
    listing = Listing{error ? std::filesystem::file_time_type::min() : modified, {}};
    ++m_listingsMade;
    const std::filesystem::directory_iterator end;
    for (std::filesystem::directory_iterator entry(folder, error); !error && entry != end; entry.increment(error)) {
        std::string name = AsciiCaseKey(Utf8Name(entry->path()));
        if (name.find(DoubleSizeMark) != std::string::npos)
            listing.foldedNames.insert(std::move(name));
    }
    return listing;
}

} // namespace vexlore
