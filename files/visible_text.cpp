/*
 * Makes hidden characters in text and paths visible. VisibleText walks its input one UTF-8
 * sequence at a time, copying each sequence or writing it as an escape, and steps over malformed
 * input byte by byte. VisiblePath only prepares a path and hands its bytes to that same walk.
 */
#include "files/visible_text.h"

#include "files/utf8.h"

#include <cstdio>

namespace vexlore {

namespace {

bool LooksInvisible(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0xAD || c == 0x034F || c == 0x061C || c == 0x115F
        || c == 0x1160 || c == 0x1680 || c == 0x180E || (c >= 0x2000 && c <= 0x200F) || (c >= 0x2028 && c <= 0x202F)
        || (c >= 0x205F && c <= 0x206F) || c == 0x3000 || c == 0x3164 || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF
        || c == 0xFFA0 || (c >= 0xFFF0 && c <= 0xFFF8) || (c >= 0xE0000 && c <= 0xE0FFF);
}

std::string Escaped(const char* format, unsigned value)
{
    // The longest result, \U with eight digits, takes ten characters and a terminator, so 16 bytes
    // are enough.
    char text[16];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

std::string VisibleText(std::string_view text)
{
    std::string shown;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t length = Utf8SequenceLength(text.substr(i));
        // Only one byte is consumed here, so decoding resumes at the very next one: the bytes 61
        // FF 62 come out as a\xFFb.
        if (length == 0) {
            shown += Escaped("\\x%02X", static_cast<unsigned char>(text[i]));
            ++i;
            continue;
        }
        const char32_t c = DecodeUtf8Sequence(text.substr(i, length));
        switch (c) {
        case U'\0': shown += "\\0"; break;
        case U'\t': shown += "\\t"; break;
        case U'\n': shown += "\\n"; break;
        case U'\r': shown += "\\r"; break;
        default:
            if (LooksInvisible(c))
                shown += Escaped(c > 0xFFFF ? "\\U%08X" : "\\u%04X", static_cast<unsigned>(c));
            else
                shown += text.substr(i, length);
        }
        i += length;
    }
    return shown;
}

std::string VisiblePath(const std::filesystem::path& path)
{
    std::filesystem::path shown = path;
    shown.make_preferred();
    const std::u8string bytes = shown.u8string();
    return VisibleText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

} // namespace vexlore
