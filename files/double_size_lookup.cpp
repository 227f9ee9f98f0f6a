/*
 * Finds the "@2x" sibling of a picture from cached folder listings instead of reading the disk's
 * entries each time. Find turns the wanted name into a key, has List refill the folder's listing
 * when it is absent or out of date, and looks the key up there. A miss in a listing that was not
 * just made leads to one more listing before the answer is empty.
 */
#include "files/double_size_lookup.h"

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

std::filesystem::path FromUtf8(const std::string& name)
{
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

// "Alberta.bmp" -> "Alberta@2x.bmp"; a name without an extension gets the mark at its end.
std::string DoubleSizeName(std::string name)
{
    const std::size_t dot = name.rfind('.');
    name.insert(dot == std::string::npos ? name.size() : dot, DoubleSizeMark);
    return name;
}

// A folder whose time cannot be read gets the minimum time, which compares equal on the next call,
// so the error alone does not make a listing stale.
std::filesystem::file_time_type ModifiedTime(const std::filesystem::path& folder)
{
    std::error_code error;
    const std::filesystem::file_time_type modified = std::filesystem::last_write_time(folder, error);
    return error ? std::filesystem::file_time_type::min() : modified;
}

} // namespace

std::filesystem::path DoubleSizeLookup::Find(const std::filesystem::path& picture)
{
    const std::string wanted = DoubleSizeName(Utf8Name(picture));
    const std::string key = m_key(wanted);
    const std::filesystem::path folder = picture.parent_path();

    auto known = m_listings.find(folder);
    const bool stale = known == m_listings.end() || known->second.modified != ModifiedTime(folder);
    Listing* listing = stale ? &List(folder) : &known->second;
    auto found = listing->firstByKey.find(key);
    if (found == listing->firstByKey.end() && !stale) {
        // List refills the same map entry, which invalidates the earlier iterator, so the key is
        // looked up again.
        listing = &List(folder);
        found = listing->firstByKey.find(key);
    }
    if (found == listing->firstByKey.end())
        return {};
    // The exact name wins, as for every other file.
    return folder / FromUtf8(listing->names.contains(wanted) ? wanted : found->second);
}

DoubleSizeLookup::Listing& DoubleSizeLookup::List(const std::filesystem::path& folder)
{
    Listing& listing = m_listings[folder];
    // The time is taken before the entries are read: a file added meanwhile can then still show as
    // a later change.
    listing = Listing{ModifiedTime(folder), {}, {}};
    ++m_listingsMade;
    std::error_code error;
    const std::filesystem::directory_iterator end;
    for (std::filesystem::directory_iterator entry(folder, error); !error && entry != end; entry.increment(error)) {
        std::string name = Utf8Name(entry->path());
        std::string key = m_key(name);
        if (key.find(DoubleSizeMark) == std::string::npos)
            continue;
        auto [place, added] = listing.firstByKey.try_emplace(std::move(key), name);
        // Directory order is unspecified, so the smallest name in byte order is kept for names
        // that share a key.
        if (!added && name < place->second)
            place->second = name;
        listing.names.insert(std::move(name));
    }
    return listing;
}

} // namespace vexlore
