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

} // namespace

std::filesystem::path FindIgnoringCase(const std::filesystem::path& folder, std::string_view name)
{
    // The name is UTF-8; going through u8string gives the right wide name on Windows.
    const std::filesystem::path asked = folder / std::filesystem::path(std::u8string(name.begin(), name.end()));

    std::error_code error;
    if (std::filesystem::exists(asked, error))
        return asked;

    const std::filesystem::directory_iterator end;
    for (std::filesystem::directory_iterator entry(folder, error); !error && entry != end; entry.increment(error)) {
        const std::u8string entryName = entry->path().filename().u8string();
        const std::string_view entryBytes(reinterpret_cast<const char*>(entryName.data()), entryName.size());
        if (EqualIgnoringAsciiCase(entryBytes, name))
            return entry->path();
    }
    return asked;
}

} // namespace vexlore
