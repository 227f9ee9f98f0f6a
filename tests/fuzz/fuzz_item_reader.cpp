// Feeds arbitrary bytes to the list reader and each name read to the flag picture path, and aborts
// when one of their promises breaks. The first byte chooses how many items to ask for (its value
// modulo 16: none, fewer than, exactly and more than the 13 the program asks for); the rest is the list.

#include "quiz_data/item_reader.h"
#include "quiz_data/quiz_data_error.h"
#include "quiz_data/quiz_state.h"
#include "scripted_random.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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
void CheckPicturePath(const vexlore::QuizState& state, const std::filesystem::path& pictureFolder,
                      const std::string& name)
{
    std::filesystem::path path;
    try {
        path = state.FlagPicturePath(name);
    } catch (const vexlore::QuizDataError&) {
        return;
    }
    Check(path.parent_path() == pictureFolder, "a flag picture path leads outside the picture folder");
    // The system would end the name at a NUL and open another file.
    Check(path.native().find('\0') == std::string::npos, "a flag picture path holds a NUL");
    const std::u8string fileName = path.filename().u8string();
    Check(std::string_view(reinterpret_cast<const char*>(fileName.data()), fileName.size()) == name + ".bmp",
          "a flag picture's file name is not the name followed by .bmp");
}

std::vector<float> InOrderDraws()
{
    // What the quiz state's constructor draws: 13 list positions, then 4 answer places.
    std::vector<float> draws = vexlore::InOrderScript(vexlore::QuizState::ListLength);
    const std::vector<float> choices = vexlore::InOrderScript(4);
    draws.insert(draws.end(), choices.begin(), choices.end());
    return draws;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A folder that does not exist: looking for the letter case of a picture then lists nothing,
    // and nothing on disk is touched.
    static const std::filesystem::path appFolder = "/nonexistent/vexlore";
    static const std::filesystem::path pictureFolder = appFolder / "Pennox";
    static vexlore::ScriptedRandom random(InOrderDraws());
    static const vexlore::QuizState state(appFolder, random);

    if (size == 0)
        return 0;
    const std::size_t count = data[0] % 16;
    const std::string_view list(reinterpret_cast<const char*>(data) + 1, size - 1);

    ListBuffer buffer(list);
    std::istream in(&buffer);
    std::vector<std::string> items;
    try {
        items = vexlore::ReadItems(in, count);
    } catch (const vexlore::ItemTooLong& error) {
        CheckRefusal(list, buffer.Consumed(), error.ItemNumber(), count);
        return 0;
    }
    const std::size_t consumed = buffer.Consumed();

    Check(items.size() <= count, "more items than asked for");
    Check(consumed <= list.size(), "the reader consumed more than the list holds");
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

    // A list read as UTF-8 is cut only at ASCII bytes, so its items are pieces of it, no longer than
    // the limit. Otherwise each byte decoded from Windows-1252 takes at most three bytes.
    const bool readAsUtf8 = IsUtf8(list.substr(0, consumed));
    for (const std::string& item : items) {
        Check(IsUtf8(item), "an item is not UTF-8");
        if (readAsUtf8) {
            Check(item.size() <= MaxItemLength, "an item is longer than the limit");
            Check(list.find(item) != std::string_view::npos, "an item of a UTF-8 list is not a piece of it");
        } else {
            Check(item.size() <= 3 * MaxItemLength, "a decoded item is longer than the limit allows");
        }
        CheckPicturePath(state, pictureFolder, item);
    }
    return 0;
}
