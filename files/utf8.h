#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vexlore {

// The length in bytes of the valid UTF-8 sequence that `text` starts with; 0 when it does not
// start with one (an empty text, a stray byte, an overlong form, a surrogate, past U+10FFFF, or a
// sequence cut short).
std::size_t Utf8SequenceLength(std::string_view text);

// The code point of `sequence`, one whole valid sequence as Utf8SequenceLength measures it.
char32_t DecodeUtf8Sequence(std::string_view sequence);

bool IsValidUtf8(std::string_view text);

// Appends `codePoint` (at most U+10FFFF, not a surrogate) to `out` in UTF-8.
void AppendUtf8(std::string& out, char32_t codePoint);

} // namespace vexlore
