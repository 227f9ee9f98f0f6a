#include "files/list_file.h"

#include "failure/failure.h"
#include "files/file_kind.h"
#include "files/file_reason.h"
#include "files/item_reader.h"
#include "files/opened_file.h"
#include "files/visible_text.h"

#include <istream>
#include <string>
#include <utility>
#include <vector>

namespace vexlore {

namespace {

using Argument = Failure::Argument;

constexpr char Context[] = "vexlore::ReadListFile";

Argument Shown(std::string text)
{
    return Failure::Shown(std::move(text));
}

[[noreturn]] void ThrowOpenFailure(const std::filesystem::path& path, Argument reason)
{
    throw Failure(Context, VEXLORE_TRANSLATABLE("vexlore::ReadListFile", "The province list \"%1\" could not be opened: %2."),
                        {Shown(VisiblePath(path)), std::move(reason)});
}

// Reads `count` items from `file`, opened from `path`. A list of too few names gives them with
// its failure; every other failure is thrown.
ListFileContents ReadList(const std::filesystem::path& path, OpenedFile& file, std::size_t count)
{
    if (!file.IsOpen())
        ThrowOpenFailure(path, FileReason(file.Look()));
    OpenedFileBuffer buffer(file);
    std::istream in(&buffer);
    std::vector<std::string> names;
    try {
        names = ReadItems(in, count);
    } catch (const ItemTooLong& error) {
        const char* format = VEXLORE_TRANSLATABLE("vexlore::ReadListFile",
                                                  "Item %1 of the province list \"%2\" is longer than %3 bytes, "
                                                  "too long to name a flag picture.");
        if (error.QuoteLine() != 0) {
            format = VEXLORE_TRANSLATABLE("vexlore::ReadListFile",
                                          "Item %1 of the province list \"%2\" runs on from the double quote on "
                                          "line %4 for more than %3 bytes, too long to name a flag picture: that "
                                          "quote may never be closed.");
        }
        throw Failure(Context, format,
                      {Shown(std::to_string(error.ItemNumber())), Shown(VisiblePath(path)),
                       Shown(std::to_string(MaxItemLength)), Shown(std::to_string(error.QuoteLine()))});
    } catch (const UnclosedQuote& error) {
        throw Failure(Context, VEXLORE_TRANSLATABLE("vexlore::ReadListFile",
                                                 "The province list \"%1\" holds only %2 of the %3 names it needs: "
                                                 "the double quote on line %4 is never closed, so everything after "
                                                 "it is read as one name."),
                      {Shown(VisiblePath(path)), Shown(std::to_string(error.ItemNumber())),
                       Shown(std::to_string(count)), Shown(std::to_string(error.Line()))});
    } catch (const UnreadableEncoding&) {
        throw Failure(Context, VEXLORE_TRANSLATABLE("vexlore::ReadListFile",
                                                 "The province list \"%1\" is in a text encoding that Vexlore "
                                                 "does not read, such as UTF-16 without a byte order mark or UTF-32. "
                                                 "Save it as UTF-8, Windows-1252 or UTF-16 with a byte order mark "
                                                 "(Notepad's \"Unicode\")."),
                      {Shown(VisiblePath(path))});
    }
    if (buffer.Error()) {
        throw Failure(Context, VEXLORE_TRANSLATABLE("vexlore::ReadListFile", "The province list \"%1\" could not be read: %2."),
                            {Shown(VisiblePath(path)), ErrorReason(buffer.Error())});
    }
    if (names.size() < count) {
        const char* format = VEXLORE_TRANSLATABLE("vexlore::ReadListFile",
                                                  "The province list \"%1\" holds only %2 names; it needs %3.");
        if (names.empty()) {
            format = VEXLORE_TRANSLATABLE("vexlore::ReadListFile", "The province list \"%1\" holds no names; it needs %3.");
        } else if (names.size() == 1) {
            format = VEXLORE_TRANSLATABLE("vexlore::ReadListFile",
                                          "The province list \"%1\" holds only %2 name; it needs %3.");
        }
        Failure tooFew(Context, format, {Shown(VisiblePath(path)), Shown(std::to_string(names.size())),
                                         Shown(std::to_string(count))});
        return {std::move(names), std::move(tooFew)};
    }
    return {std::move(names), std::nullopt};
}

ListFileContents ReadContents(const std::filesystem::path& folder, std::string_view fileName,
                              std::string_view preferredFileName, const NameKey& key, std::size_t count)

{
    const std::filesystem::path asked = FindFirstIgnoringCase(folder, fileName, key);
    if (preferredFileName.empty()) {
        OpenedFile file(asked);
        return ReadList(asked, file, count);
    }
    const std::filesystem::path preferred = FindFirstIgnoringCase(folder, preferredFileName, key);
    OpenedFile preferredFile(preferred);
    if (preferredFile.Look().kind != FileKind::Missing)
        return ReadList(preferred, preferredFile, count);
    OpenedFile file(asked);
    if (file.Look().kind == FileKind::Missing) {
        throw Failure(Context, VEXLORE_TRANSLATABLE("vexlore::ReadListFile",
                                                 "Neither the province list \"%1\" nor \"%2\" could be opened: %3."),
                            {Shown(VisiblePath(preferred)), Shown(VisiblePath(asked)), FileReason(file.Look())});
    }
    return ReadList(asked, file, count);
}

} // namespace

std::vector<std::string> ReadListFile(const std::filesystem::path& folder, std::string_view fileName,
                                      std::string_view preferredFileName, const NameKey& key, std::size_t count)
{
    ListFileContents contents = ReadContents(folder, fileName, preferredFileName, key, count);
    if (contents.failure)
        throw *contents.failure;
    return std::move(contents.names);
}

ListFileContents ReadListFileContents(const std::filesystem::path& folder, std::string_view fileName,
                                      std::string_view preferredFileName, const NameKey& key, std::size_t count)
{
    try {
        return ReadContents(folder, fileName, preferredFileName, key, count);
    } catch (const Failure& failure) {
        return {{}, failure};
    }
}

} // namespace vexlore
