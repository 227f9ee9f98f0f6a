#include "quiz_data/item_reader.h"

#include <array>
#include <streambuf>
#include <string_view>
#include <utility>

namespace vexlore {

namespace {

constexpr int EndOfStream = -1;

// Hands out the bytes of a stream buffer one at a time, with a look at the next one, after
// first handing back any bytes that were taken while looking for a byte order mark.
class ByteReader {
public:
    explicit ByteReader(std::streambuf& buffer) : m_buffer(buffer) {}

    int Peek()
    {
        if (m_heldIndex < m_held.size())
            return static_cast<unsigned char>(m_held[m_heldIndex]);
        return ToByte(m_buffer.sgetc());
    }

    int Take()
    {
        if (m_heldIndex < m_held.size())
            return static_cast<unsigned char>(m_held[m_heldIndex++]);
        return ToByte(m_buffer.sbumpc());
    }

    // Consumes a UTF-8 byte order mark at the current position. Bytes that start like one
    // but are not one stay readable.
    void SkipByteOrderMark()
    {
        static constexpr std::string_view Mark = "\xEF\xBB\xBF";
        std::string taken;
        for (const char markByte : Mark) {
            if (Peek() != static_cast<unsigned char>(markByte))
                break;
            taken += static_cast<char>(Take());
        }
        if (taken.size() != Mark.size()) {
            m_held = std::move(taken);
            m_heldIndex = 0;
        }
    }

    bool ReachedEnd() const { return m_reachedEnd; }

private:
    int ToByte(std::streambuf::int_type c)
    {
        if (std::streambuf::traits_type::eq_int_type(c, std::streambuf::traits_type::eof())) {
            m_reachedEnd = true;
            return EndOfStream;
        }
        return static_cast<unsigned char>(std::streambuf::traits_type::to_char_type(c));
    }

    std::streambuf& m_buffer;
    std::string m_held;
    std::size_t m_heldIndex = 0;
    bool m_reachedEnd = false;
};

bool IsLineEnd(int c)
{
    return c == '\n' || c == '\r';
}

// Consumes everything up to and including the end of the current item: a comma, a line end
// (CR LF counts as one) or the end of the stream.
void FinishItem(ByteReader& reader)
{
    for (;;) {
        const int c = reader.Take();
        if (c == EndOfStream || c == ',' || c == '\n')
            return;
        if (c == '\r') {
            if (reader.Peek() == '\n')
                reader.Take();
            return;
        }
    }
}

bool IsContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

bool IsValidUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        unsigned char secondLow = 0x80;
        unsigned char secondHigh = 0xBF;
        if (lead < 0x80) {
            length = 1;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                secondLow = 0xA0; // below is an overlong form
            else if (lead == 0xED)
                secondHigh = 0x9F; // above are the UTF-16 surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                secondLow = 0x90; // below is an overlong form
            else if (lead == 0xF4)
                secondHigh = 0x8F; // above is beyond U+10FFFF
        } else {
            return false;
        }
        if (text.size() - i < length)
            return false;
        if (length > 1) {
            const auto second = static_cast<unsigned char>(text[i + 1]);
            if (second < secondLow || second > secondHigh)
                return false;
            for (std::size_t k = 2; k < length; ++k) {
                if (!IsContinuation(static_cast<unsigned char>(text[i + k])))
                    return false;
            }
        }
        i += length;
    }
    return true;
}

// Code points of Windows-1252 bytes 0x80..0x9F. The five bytes the code page leaves undefined
// keep their own value, as the C1 control of the same number.
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void AppendUtf8(std::string& out, char32_t codePoint)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

std::string DecodeWindows1252(std::string_view text)
{
    std::string out;
    out.reserve(text.size() * 2);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 && byte <= 0x9F)
            AppendUtf8(out, Windows1252High[byte - 0x80]);
        else
            AppendUtf8(out, byte);
    }
    return out;
}

} // namespace

std::vector<std::string> ReadItems(std::istream& in, std::size_t count)
{
    std::vector<std::string> items;
    if (count == 0)
        return items;
    const std::istream::sentry sentry(in, true);
    if (!sentry || in.rdbuf() == nullptr)
        return items;

    ByteReader reader(*in.rdbuf());
    reader.SkipByteOrderMark();

    while (items.size() < count) {
        while (reader.Peek() == ' ')
            reader.Take();
        // Blanks alone before the end of the stream do not make an item.
        if (reader.Peek() == EndOfStream)
            break;

        std::string item;
        const auto append = [&item, number = items.size() + 1](int c) {
            if (item.size() == MaxItemLength)
                throw ItemTooLong(number);
            item += static_cast<char>(c);
        };
        if (reader.Peek() == '"') {
            reader.Take();
            int c = reader.Take();
            for (; c != EndOfStream && c != '"'; c = reader.Take())
                append(c);
            if (c == '"')
                FinishItem(reader);
        } else {
            for (int c = reader.Peek(); c != EndOfStream && c != ',' && !IsLineEnd(c); c = reader.Peek())
                append(reader.Take());
            FinishItem(reader);
            item.erase(item.find_last_not_of(' ') + 1);
        }
        items.push_back(std::move(item));
    }

    if (reader.ReachedEnd())
        in.setstate(std::ios::eofbit);

    for (const std::string& item : items) {
        if (!IsValidUtf8(item)) {
            for (std::string& toDecode : items)
                toDecode = DecodeWindows1252(toDecode);
            break;
        }
    }
    return items;
}

} // namespace vexlore
