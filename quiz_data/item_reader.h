#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

namespace vexlore {

// Reads comma- and line-separated items from a text stream, the way the province list is written.
//
// Contract:
// - An item ends at a comma or at the end of a line (LF, CR LF or a lone CR).
// - Spaces before an item are skipped; an unquoted item loses its trailing spaces.
// - An item that begins with a double quote runs to the next double quote (line ends and
//   commas included); the quotes are not part of it, and anything after the closing quote up
//   to the item's end is ignored. An unclosed quote runs to the end of the stream.
// - An empty field (an empty line, nothing between two commas) is the empty string.
// - A UTF-8 byte order mark at the start is skipped.
// - At most `count` items are read and nothing after the last of them is consumed, so a huge
//   file or a binary tail after them costs nothing. Fewer items are returned when the stream
//   ends first; the end of the stream is never an item of its own.
// - The result is UTF-8: the bytes are kept when every item is valid UTF-8, otherwise every
//   item is decoded as Windows-1252.
std::vector<std::string> ReadItems(std::istream& in, std::size_t count);

} // namespace vexlore
