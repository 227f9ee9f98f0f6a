/*
 * Turns a file name into the path of a directory entry whose key equals the name's key, by walking
 * the folder once and keeping the smallest matching name. Both public searches can end in that
 * walk; one of them first tries the name as given. A failure to list the folder is not reported
 * here: the caller meets it on opening the path that comes back.
 */
#include "files/file_lookup.h"

#include <string>
#include <system_error>

namespace vexlore {

namespace {

std::filesystem::path AskedPath(const std::filesystem::path& folder, std::string_view name)
{
    // The name is UTF-8; going through u8string gives the right wide name on Windows.
    return folder / std::filesystem::path(std::u8string(name.begin(), name.end()));
}

std::filesystem::path FirstMatch(const std::filesystem::path& folder, std::string_view name,
                                 const std::filesystem::path& asked, const NameKey& key)
{
    const std::string wanted = key(name);
    std::filesystem::path first;
    std::error_code error;
    const std::filesystem::directory_iterator end;
    // The error_code forms keep a missing or unreadable folder from throwing; the loop then ends
    // with the best match found so far, if there is one.
    for (std::filesystem::directory_iterator entry(folder, error); !error && entry != end; entry.increment(error)) {
        const std::u8string entryName = entry->path().filename().u8string();
        const std::string_view entryBytes(reinterpret_cast<const char*>(entryName.data()), entryName.size());
        // With AsciiCaseKey, asking for "a.txt" where both "a.txt" and "A.TXT" stand gives
        // "A.TXT", as 'A' (0x41) sorts before 'a' (0x61).
        if (key(entryBytes) == wanted
            && (first.empty() || entry->path().filename().native() < first.filename().native()))
            first = entry->path();
    }
    return first.empty() ? asked : first;
}

} // namespace

std::string AsciiCaseKey(std::string_view name)
{
    // Only ASCII letters are folded: folding single bytes of a multi-byte UTF-8 sequence would
    // match names that differ.
    std::string key(name);
    for (char& c : key) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return key;
}

std::filesystem::path FindIgnoringCase(const std::filesystem::path& folder, std::string_view name,
                                       const NameKey& key)
{
    const std::filesystem::path asked = AskedPath(folder, name);
    std::error_code error;
    // An error while checking counts as "not there" and leads to the walk.
    if (std::filesystem::exists(asked, error))
        return asked;
    return FirstMatch(folder, name, asked, key);
}

std::filesystem::path FindFirstIgnoringCase(const std::filesystem::path& folder, std::string_view name,
                                            const NameKey& key)
{
    return FirstMatch(folder, name, AskedPath(folder, name), key);
}

} // namespace vexlore
