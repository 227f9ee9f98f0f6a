/*
 * Looks up a folder entry by name, ignoring the case of ASCII letters. Both public functions build
 * the asked path and share FirstMatch, which scans the folder and falls back to that path.
 * FindIgnoringCase skips the scan when the asked path exists, while FindFirstIgnoringCase scans
 * every time.
 */
#include "quiz_data/file_lookup.h"

#include <string>
#include <system_error>

namespace vexlore {

namespace {

char FoldAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only ASCII letters are folded: folding single bytes of a multi-byte UTF-8 sequence would
// match names that differ.
bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (FoldAscii(a[i]) != FoldAscii(b[i]))
            return false;
    }
    return true;
}

std::filesystem::path AskedPath(const std::filesystem::path& folder, std::string_view name)
{
    // The name is UTF-8; going through u8string gives the right wide name on Windows.
    return folder / std::filesystem::path(std::u8string(name.begin(), name.end()));
}

std::filesystem::path FirstMatch(const std::filesystem::path& folder, std::string_view name,
                                 const std::filesystem::path& asked)
{
    std::filesystem::path first;
    std::error_code error;
    const std::filesystem::directory_iterator end;
    // The error_code forms do not throw; a failure ends the scan, and a match found before it
    // still counts.
    for (std::filesystem::directory_iterator entry(folder, error); !error && entry != end; entry.increment(error)) {
        const std::u8string entryName = entry->path().filename().u8string();
        const std::string_view entryBytes(reinterpret_cast<const char*>(entryName.data()), entryName.size());
        // Directory order is unspecified, so the smallest matching name wins: of "a.bmp" and
        // "A.bmp" it is "A.bmp", as 'A' sorts before 'a'.
        if (EqualIgnoringAsciiCase(entryBytes, name)
            && (first.empty() || entry->path().filename().native() < first.filename().native()))
            first = entry->path();
    }
    return first.empty() ? asked : first;
}

} // namespace

std::filesystem::path FindIgnoringCase(const std::filesystem::path& folder, std::string_view name)
{
    const std::filesystem::path asked = AskedPath(folder, name);
    std::error_code error;
    if (std::filesystem::exists(asked, error))
        return asked;
    return FirstMatch(folder, name, asked);
}

// Gives the name as the disk spells it, even where the file system ignores case and the asked
// spelling would already open.
std::filesystem::path FindFirstIgnoringCase(const std::filesystem::path& folder, std::string_view name)
{
    return FirstMatch(folder, name, AskedPath(folder, name));
}

} // namespace vexlore
