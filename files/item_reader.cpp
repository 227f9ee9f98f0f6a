#include "files/item_reader.h"

#include "files/utf8.h"

#include <array>
#include <streambuf>
#include <string_view>
#include <utility>

namespace vexlore {

namespace {

constexpr int EndOfStream = -1;

// Hands out the list as UTF-8 bytes one at a time, with a look at the next one. A list that
// starts with a UTF-16 byte order mark is decoded as it is read; any other list is handed out
// byte for byte, after first handing back any bytes taken while looking for a byte order mark.
class ByteReader {
public:
    explicit ByteReader(std::streambuf& buffer) : m_buffer(buffer) {}

    int Peek()
    {
        if (m_pendingIndex == m_pending.size()) {
            // Bytes are looked at in the stream itself, so that looking consumes nothing.
            if (m_encoding == Encoding::Bytes)
                return RawPeek();
            if (!Refill())
                return EndOfStream;
        }
        return static_cast<unsigned char>(m_pending[m_pendingIndex]);
    }

    int Take()
    {
        if (m_pendingIndex == m_pending.size()) {
            if (m_encoding == Encoding::Bytes)
                return RawTake();
            if (!Refill())
                return EndOfStream;
        }
        return static_cast<unsigned char>(m_pending[m_pendingIndex++]);
    }

    // Consumes a byte order mark at the current position: UTF-8, or UTF-16 in either byte order,
    // which then decides how the rest is read. Bytes that start like one but are not one stay
    // readable.
    void SkipByteOrderMark()
    {
        static constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
        const int first = RawPeek();
        if (first == 0xFF || first == 0xFE) {
            RawTake();
            const int second = RawPeek();
            if (second == (first == 0xFF ? 0xFE : 0xFF)) {
                RawTake();
                m_encoding = first == 0xFF ? Encoding::Utf16LittleEndian : Encoding::Utf16BigEndian;
                return;
            }
            m_pending.assign(1, static_cast<char>(first));
            return;
        }
        std::string taken;
        for (const char markByte : Utf8Mark) {
            if (RawPeek() != static_cast<unsigned char>(markByte))
                break;
            taken += static_cast<char>(RawTake());
        }
        if (taken.size() != Utf8Mark.size())
            m_pending = std::move(taken);
    }

    bool ReachedEnd() const { return m_reachedEnd; }
    bool IsUtf16() const { return m_encoding != Encoding::Bytes; }

private:
    enum class Encoding { Bytes, Utf16LittleEndian, Utf16BigEndian };

    static constexpr char32_t Replacement = 0xFFFD;

    int RawPeek() { return ToByte(m_buffer.sgetc()); }
    int RawTake() { return ToByte(m_buffer.sbumpc()); }

    int ToByte(std::streambuf::int_type c)
    {
        if (std::streambuf::traits_type::eq_int_type(c, std::streambuf::traits_type::eof())) {
            m_reachedEnd = true;
            return EndOfStream;
        }
        return static_cast<unsigned char>(std::streambuf::traits_type::to_char_type(c));
    }

    // The next UTF-16 code unit, or -1 at the end; a lone last byte counts as a unit that
    // decodes to nothing valid.
    long TakeUnit()
    {
        const int a = RawTake();
        if (a == EndOfStream)
            return -1;
        const int b = RawTake();
        if (b == EndOfStream)
            return 0xDC00; // an unpaired low surrogate: decoded as the replacement character
        return m_encoding == Encoding::Utf16LittleEndian ? (b << 8 | a) : (a << 8 | b);
    }

    // Puts the next UTF-16 character's UTF-8 bytes in m_pending; false at the end of the stream.
    bool Refill()
    {
        m_pending.clear();
        m_pendingIndex = 0;
        long unit = m_heldUnit >= 0 ? m_heldUnit : TakeUnit();
        m_heldUnit = -1;
        if (unit < 0)
            return false;
        char32_t codePoint = static_cast<char32_t>(unit);
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            const long low = TakeUnit();
            if (low >= 0xDC00 && low <= 0xDFFF) {
                codePoint = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (static_cast<char32_t>(low) - 0xDC00);
            } else {
                codePoint = Replacement;
                m_heldUnit = low;
            }
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            codePoint = Replacement;
        }
        AppendUtf8(m_pending, codePoint);
        return true;
    }

    std::streambuf& m_buffer;
    Encoding m_encoding = Encoding::Bytes;
    std::string m_pending;
    std::size_t m_pendingIndex = 0;
    long m_heldUnit = -1;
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

// Code points of Windows-1252 bytes 0x80..0x9F. The five bytes the code page leaves undefined
// keep their own value, as the C1 control of the same number.
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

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

    // Each item on its own: one Windows-1252 name does not turn the UTF-8 names around it into
    // mojibake. A UTF-16 list is UTF-8 already.
    if (!reader.IsUtf16()) {
        for (std::string& item : items) {
            if (!IsValidUtf8(item))
                item = DecodeWindows1252(item);
        }
    }
    return items;
}

} // namespace vexlore
