#include "files/description_file.h"

#include "files/file_kind.h"
#include "files/file_reason.h"
#include "files/item_reader.h"
#include "files/opened_file.h"
#include "files/visible_text.h"

#include <algorithm>
#include <cctype>
#include <istream>
#include <utility>

namespace vexlore {

namespace {

using Argument = Failure::Argument;

constexpr char Context[] = "vexlore::ReadDescriptionFile";

Argument Shown(std::string text)
{
    return Failure::Shown(std::move(text));
}

// The items of the file opened from `path`, as many as it holds up to `count`; a fault is added
// to `problems`.
std::vector<std::string> ReadTexts(const std::filesystem::path& path, OpenedFile& file, std::size_t count,
                                   std::vector<Failure>& problems)
{
    if (!file.IsOpen()) {
        problems.emplace_back(Context, VEXLORE_TRANSLATABLE("vexlore::ReadDescriptionFile",
                                                            "The flag descriptions \"%1\" could not be opened: %2."),
                              std::vector<Argument>{Shown(VisiblePath(path)), FileReason(file.Look())});
        return {};
    }
    OpenedFileBuffer buffer(file);
    std::istream in(&buffer);
    std::vector<std::string> texts;
    try {
        texts = ReadItems(in, count);
    } catch (const ItemTooLong& error) {
        problems.emplace_back(Context, VEXLORE_TRANSLATABLE("vexlore::ReadDescriptionFile",
                                                            "Description %1 of \"%2\" is longer than %3 bytes."),
                              std::vector<Argument>{Shown(std::to_string(error.ItemNumber())), Shown(VisiblePath(path)),
                                                    Shown(std::to_string(MaxItemLength))});
        return {};
    } catch (const UnclosedQuote& error) {
        problems.emplace_back(Context, VEXLORE_TRANSLATABLE("vexlore::ReadDescriptionFile",
                                                            "The flag descriptions \"%1\" hold only %2 of the %3 "
                                                            "descriptions: the double quote on line %4 is never "
                                                            "closed, so everything after it is read as one."),
                              std::vector<Argument>{Shown(VisiblePath(path)), Shown(std::to_string(error.ItemNumber())),
                                                    Shown(std::to_string(count)), Shown(std::to_string(error.Line()))});
        return {};
    } catch (const UnreadableEncoding&) {
        problems.emplace_back(Context, VEXLORE_TRANSLATABLE("vexlore::ReadDescriptionFile",
                                                            "The flag descriptions \"%1\" are in a text encoding that "
                                                            "Vexlore does not read. Save them as UTF-8."),
                              std::vector<Argument>{Shown(VisiblePath(path))});
        return {};
    }
    if (buffer.Error()) {
        problems.emplace_back(Context, VEXLORE_TRANSLATABLE("vexlore::ReadDescriptionFile",
                                                            "The flag descriptions \"%1\" could not be read: %2."),
                              std::vector<Argument>{Shown(VisiblePath(path)), ErrorReason(buffer.Error())});
        return {};
    }
    if (texts.size() < count) {
        problems.emplace_back(Context, VEXLORE_TRANSLATABLE("vexlore::ReadDescriptionFile",
                                                            "The flag descriptions \"%1\" hold %2 of the %3 "
                                                            "descriptions."),
                              std::vector<Argument>{Shown(VisiblePath(path)), Shown(std::to_string(texts.size())),
                                                    Shown(std::to_string(count))});
    }
    return texts;
}

} // namespace

std::string DescriptionFileFor(std::string_view listFileName)
{
    constexpr std::string_view prefix = "provinces";
    if (listFileName.size() < prefix.size()
        || !std::equal(prefix.begin(), prefix.end(), listFileName.begin(),
                       [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); })) {
        return {};
    }
    return "Descriptions" + std::string(listFileName.substr(prefix.size()));
}

Descriptions ReadDescriptionFile(const std::filesystem::path& folder, std::string_view fileName,
                                 std::string_view preferredFileName, const NameKey& key, std::size_t count)
{
    Descriptions result;
    const auto read = [&](const std::filesystem::path& path, OpenedFile& file) {
        result.texts = ReadTexts(path, file, count, result.problems);
        result.texts.resize(count);
        return std::move(result);
    };
    if (!preferredFileName.empty()) {
        const std::filesystem::path preferred = FindFirstIgnoringCase(folder, preferredFileName, key);
        OpenedFile file(preferred);
        if (file.Look().kind != FileKind::Missing)
            return read(preferred, file);
    }
    if (!fileName.empty()) {
        const std::filesystem::path asked = FindFirstIgnoringCase(folder, fileName, key);
        OpenedFile file(asked);
        if (file.Look().kind != FileKind::Missing)
            return read(asked, file);
    }
    result.texts.resize(count);
    return result;
}

} // namespace vexlore
