// Feeds arbitrary bytes to the list reader and each name read to the flag picture path, or to the
// picture check, and aborts when one of their promises breaks. A first byte below 0x80 chooses the
// list: how many items to ask for is its value modulo 16 (none, fewer than, exactly and more than
// the 13 the program asks for), and the rest is the list. A first byte from 0x80 chooses the
// picture check, and the rest is the picture file.

#include "failure/failure.h"
#include "files/item_reader.h"
#include "files/picture_check.h"
#include "files/picture_files.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <span>
#include <istream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace {

using vexlore::MaxItemLength;

[[noreturn]] void Fail(const char* broken)
{
    std::fprintf(stderr, "broken: %s\n", broken);
    std::abort();
}

void Check(bool holds, const char* broken)
{
    if (!holds)
        Fail(broken);
}

// Serves the list in place, so the read position tells exactly how much the reader consumed.
class ListBuffer : public std::streambuf {
public:
    explicit ListBuffer(std::string_view list)
    {
        char* begin = const_cast<char*>(list.data());
        setg(begin, begin, begin + list.size());
    }

    std::size_t Consumed() const { return static_cast<std::size_t>(gptr() - eback()); }
};

// Decodes each sequence to its code point and refuses overlong forms, surrogates and anything
// past U+10FFFF; written apart from the reader's own check so that the two cannot share a slip.
bool IsUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t codePoint = 0;
        char32_t smallest = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            codePoint = lead & 0x1F;
            smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            codePoint = lead & 0x0F;
            smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            codePoint = lead & 0x07;
            smallest = 0x10000;
        } else {
            return false;
        }
        if (text.size() - i < length)
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

std::vector<std::string> ReadList(std::string_view list, std::size_t count)
{
    ListBuffer buffer(list);
    std::istream in(&buffer);
    return vexlore::ReadItems(in, count);
}

// A refused item must really be there, and the reader must stop on it: the last MaxItemLength + 1
// bytes read are the start of one item, right after its opening quote and holding no closing one,
// or right after a comma, a line end, a space or the start of the list and holding none of those
// ends.
void CheckRefusal(std::string_view list, std::size_t consumed, std::size_t itemNumber, std::size_t count)
{
    Check(itemNumber >= 1 && itemNumber <= count, "a refused item's number is outside the items asked for");
    Check(consumed <= list.size(), "the reader consumed more than the list holds");
    // Each item before the long one took at least one byte.
    Check(consumed >= MaxItemLength + itemNumber, "an item was refused as too long before enough bytes were read");
    const std::size_t start = consumed - (MaxItemLength + 1);
    const std::string_view read = list.substr(start, MaxItemLength + 1);
    const char before = start > 0 ? list[start - 1] : '\0';
    const bool quoted = before == '"' && read.find('"') == std::string_view::npos;
    const bool atStart = start == 0 || (start == 3 && list.starts_with("\xEF\xBB\xBF"));
    const bool unquoted = (atStart || before == ',' || before == ' ' || before == '\r' || before == '\n')
        && read[0] != ' ' && read[0] != '"' && read.find_first_of(",\r\n") == std::string_view::npos;
    Check(quoted || unquoted, "the bytes read before an item was refused are not the start of one long item");
}

// The flag picture of any name is a file directly in the picture folder, or the name is refused.
void CheckPicturePath(const vexlore::PictureFiles& pictures, const std::filesystem::path& pictureFolder,
                      const std::string& name)
{
    std::filesystem::path path;
    try {
        path = pictures.FlagPicturePath(name);
    } catch (const vexlore::Failure&) {
        return;
    }
    Check(path.parent_path() == pictureFolder, "a flag picture path leads outside the picture folder");
    // The system would end the name at a NUL and open another file.
    Check(path.native().find('\0') == std::string::npos, "a flag picture path holds a NUL");
    const std::u8string fileName = path.filename().u8string();
    Check(std::string_view(reinterpret_cast<const char*>(fileName.data()), fileName.size()) == name + ".bmp",
          "a flag picture's file name is not the name followed by .bmp");
}

std::uint32_t Little(std::span<const unsigned char> file, std::size_t at, std::size_t bytes)
{
    std::uint32_t value = 0;
    for (std::size_t k = bytes; k-- > 0;)
        value = value << 8 | file[at + k];
    return value;
}

// Which pixels of a run-length picture a decoder sets, read the lenient way decoders do: runs
// cut at the row's end, deltas followed, and the stream's end or an end of bitmap ending it.
// True when every pixel is set.
bool RunsSetEveryPixel(std::span<const unsigned char> file, std::size_t at, std::int64_t width, std::int64_t height,
                       bool fourBit)
{
    std::vector<bool> set(static_cast<std::size_t>(width * height), false);
    std::int64_t x = 0;
    std::int64_t y = 0;
    const auto mark = [&](std::int64_t count) {
        for (; count > 0 && x < width && y < height; --count, ++x)
            set[static_cast<std::size_t>(y * width + x)] = true;
    };
    while (y < height && file.size() - at >= 2) {
        const unsigned count = file[at];
        const unsigned code = file[at + 1];
        at += 2;
        if (count > 0) {
            mark(count);
        } else if (code == 0) {
            x = 0;
            ++y;
        } else if (code == 1) {
            break;
        } else if (code == 2) {
            if (file.size() - at < 2)
                break;
            x += file[at];
            y += file[at + 1];
            at += 2;
        } else {
            const std::size_t length = fourBit ? (code + 1) / 2 : code;
            const std::size_t padded = length + (length & 1);
            const std::size_t available = std::min(padded, file.size() - at);
            const std::size_t pixels = fourBit ? std::min<std::size_t>(code, 2 * available) : std::min<std::size_t>(code, available);
            mark(static_cast<std::int64_t>(pixels));
            at += available;
        }
    }
    return std::all_of(set.begin(), set.end(), [](bool pixel) { return pixel; });
}

// A picture the check lets through is BMP or PNG within the size limit, and a BMP holds every
// row it promises, or, run-length coded, sets every pixel.
void CheckPictureFile(std::span<const unsigned char> file)
{
    const vexlore::PictureCheck check = vexlore::CheckPicture(file);
    if (check.fault != vexlore::PictureFault::None)
        return;
    const bool bmp = file.size() >= 2 && file[0] == 'B' && file[1] == 'M';
    const std::string_view signature = "\x89PNG\r\n\x1A\n";
    const bool png = file.size() >= 8 && std::equal(signature.begin(), signature.end(), file.begin(),
                                                    [](char s, unsigned char b) { return static_cast<unsigned char>(s) == b; });
    Check(bmp || png, "a picture neither BMP nor PNG passed");
    if (png) {
        if (file.size() >= 24) {
            const auto big = [&](std::size_t at) {
                return std::uint32_t{file[at]} << 24 | std::uint32_t{file[at + 1]} << 16 | std::uint32_t{file[at + 2]} << 8
                    | file[at + 3];
            };
            const bool ihdr = std::equal(file.begin() + 12, file.begin() + 16, "IHDR");
            Check(!ihdr || (big(16) >= 1 && big(16) <= vexlore::MaxPictureSide && big(20) >= 1
                            && big(20) <= vexlore::MaxPictureSide),
                  "a PNG past the size limit passed");
        }
        return;
    }
    // Headers too short to read are left to the decoder, which refuses them.
    if (file.size() < 14 + 40)
        return;
    const std::uint32_t headerSize = Little(file, 14, 4);
    if (headerSize == 12)
        return;
    const std::int64_t width = static_cast<std::int32_t>(Little(file, 18, 4));
    const std::int64_t height = static_cast<std::int32_t>(Little(file, 22, 4));
    const std::int64_t rows = height < 0 ? -height : height;
    Check(width >= 1 && width <= vexlore::MaxPictureSide && rows >= 1 && rows <= vexlore::MaxPictureSide,
          "a BMP past the size limit passed");
    const std::uint32_t bits = Little(file, 28, 2);
    const std::uint32_t compression = Little(file, 30, 4);
    const std::uint64_t offset = Little(file, 10, 4);
    if (compression == 1 || compression == 2) {
        Check(offset <= file.size(), "run-length pixels past the end of the file passed");
        if (width * rows <= 65536)
            Check(RunsSetEveryPixel(file, offset, width, rows, compression == 2),
                  "a run-length picture that leaves pixels unset passed");
        return;
    }
    const std::uint64_t rowLength = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
    Check(file.size() >= offset + rowLength * static_cast<std::uint64_t>(rows), "a BMP shorter than its rows passed");
    const std::uint64_t palette = bits <= 8 ? 4 * (Little(file, 46, 4) != 0 ? Little(file, 46, 4) : 1u << bits) : 0;
    const std::uint64_t masks = headerSize == 40 && compression == 3 ? 12 : 0;
    Check(offset >= 14 + headerSize + masks + palette, "a BMP whose pixels start inside its colour table passed");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A folder that does not exist: looking for the letter case of a picture then lists nothing,
    // and nothing on disk is touched.
    static const std::filesystem::path appFolder = "/nonexistent/vexlore";
    static const std::filesystem::path pictureFolder = appFolder / "Pennox";
    static const vexlore::PictureFiles pictures(appFolder, vexlore::AsciiCaseKey);

    if (size == 0)
        return 0;
    if (data[0] >= 0x80) {
        CheckPictureFile(std::span(data + 1, size - 1));
        return 0;
    }
    const std::size_t count = data[0] % 16;
    const std::string_view list(reinterpret_cast<const char*>(data) + 1, size - 1);

    ListBuffer buffer(list);
    std::istream in(&buffer);
    std::vector<std::string> items;
    // A UTF-16 list is decoded as it is read: its items are not pieces of its bytes, and the reader
    // may look one character past the last item.
    const bool utf16 = list.starts_with("\xFF\xFE") || list.starts_with("\xFE\xFF");
    try {
        items = vexlore::ReadItems(in, count);
    } catch (const vexlore::ItemTooLong& error) {
        if (!utf16)
            CheckRefusal(list, buffer.Consumed(), error.ItemNumber(), count);
        return 0;
    }
    const std::size_t consumed = buffer.Consumed();

    Check(items.size() <= count, "more items than asked for");
    Check(consumed <= list.size(), "the reader consumed more than the list holds");
    if (utf16) {
        Check(count == 0 || items.size() == count || consumed == list.size(),
              "fewer items than asked for, yet the list was not read to its end");
        for (const std::string& item : items) {
            Check(IsUtf8(item), "an item of a UTF-16 list is not UTF-8");
            Check(item.size() <= MaxItemLength, "an item of a UTF-16 list is longer than the limit");
            CheckPicturePath(pictures, pictureFolder, item);
        }
        return 0;
    }
    // The end of the stream is never an item: every item took at least one byte.
    Check(consumed >= items.size(), "an item was made of nothing");
    if (count == 0) {
        Check(consumed == 0, "the reader consumed bytes when asked for no items");
    } else if (items.size() < count) {
        Check(consumed == list.size(), "fewer items than asked for, yet the list was not read to its end");
    } else if (consumed < list.size()) {
        // The read stops right after the last item's comma or line end (CR LF counting as one).
        const char last = list[consumed - 1];
        Check(last == ',' || last == '\n' || (last == '\r' && list[consumed] != '\n'),
              "the read stopped inside an item, or past the end of the last one");
        Check(ReadList(list.substr(0, consumed), count) == items, "the bytes after the last item changed the items");
    }

    // Each item is decided on its own. A list read as UTF-8 is cut only at ASCII bytes, so the items
    // of a list that is UTF-8 throughout are pieces of it, no longer than the limit; an item that is
    // a piece of the list as it stands was kept as it is. Otherwise each byte decoded from
    // Windows-1252 takes at most three bytes.
    const bool readAsUtf8 = IsUtf8(list.substr(0, consumed));
    for (const std::string& item : items) {
        Check(IsUtf8(item), "an item is not UTF-8");
        const bool kept = list.find(item) != std::string_view::npos && item.size() <= MaxItemLength;
        Check(kept || !readAsUtf8, "an item of a UTF-8 list is not a piece of it");
        Check(item.size() <= 3 * MaxItemLength, "a decoded item is longer than the limit allows");
        CheckPicturePath(pictures, pictureFolder, item);
    }
    return 0;
}
