#pragma once

#include <cstddef>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace vexlore {

// The longest item, in bytes, that ReadItems accepts. No file system takes a longer file name,
// so no longer item can name a flag picture.
inline constexpr std::size_t MaxItemLength = 255;

// Thrown by ReadItems for an item longer than MaxItemLength bytes.
class ItemTooLong : public std::length_error {
public:
    explicit ItemTooLong(std::size_t itemNumber)
        : std::length_error("item " + std::to_string(itemNumber) + " is too long")
        , m_itemNumber(itemNumber)
    {
    }

    // The item's number, counting from 1.
    std::size_t ItemNumber() const { return m_itemNumber; }

private:
    std::size_t m_itemNumber;
};

// Reads comma- and line-separated items from a text stream, the way the province list is written.
//
// Contract:
// - An item ends at a comma or at the end of a line (LF, CR LF or a lone CR).
// - Spaces before an item are skipped; an unquoted item loses its trailing spaces.
// - An item that begins with a double quote runs to the next double quote (line ends and
//   commas included); the quotes are not part of it, and anything after the closing quote up
//   to the item's end is ignored. An unclosed quote runs to the end of the stream.
// - An empty field (an empty line, nothing between two commas) is the empty string.
// - A UTF-8 byte order mark at the start is skipped. A UTF-16 byte order mark (FF FE or FE FF)
//   makes the rest of the stream UTF-16 of that byte order, decoded as it is read; a surrogate
//   without its pair, or a lone last byte, becomes U+FFFD.
// - At most `count` items are read and nothing after the last of them is consumed (in a UTF-16
//   list, at most the one character after it), so a huge file or a binary tail after them costs
//   nothing. Fewer items are returned when the stream ends first; the end of the stream is never
//   an item of its own.
// - An item longer than MaxItemLength bytes as it stands in the stream (in UTF-8, for a UTF-16
//   list; its quotes and the spaces before it not counted, trailing spaces counted) throws
//   ItemTooLong as soon as the byte past the limit is seen, so no huge item is ever held.
// - The result is UTF-8. Each item is decided on its own: its bytes are kept when they are valid
//   UTF-8, otherwise the item is decoded as Windows-1252.
std::vector<std::string> ReadItems(std::istream& in, std::size_t count);

} // namespace vexlore
