#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vexlore {

// `text` made safe to show in a message: UTF-8 whose invisible and control characters are
// written out, so that what the message shows is exactly what is there.
//
// Contract: NUL, tab, line feed and carriage return become \0, \t, \n and \r; other C0 and C1
// controls, DEL, and the characters that look like a space or like nothing (no-break and other
// special spaces, soft hyphen, zero-width and direction marks, the byte order mark, line and
// paragraph separators) become \u and four hexadecimal digits (\U and eight past U+FFFF); a byte that is not part
// of valid UTF-8 becomes \x followed by two. Everything else, backslashes included, is kept.
std::string VisibleText(std::string_view text);

// A path as a message shows it: with the platform's separators, through VisibleText.
std::string VisiblePath(const std::filesystem::path& path);

} // namespace vexlore
