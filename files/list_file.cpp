/*
 * Chooses which of two province lists to read and returns its first `count` items, or throws a
 * Failure that says what went wrong. ReadListFile finds the paths and decides between the lists by
 * looking at the opened files; ReadList then turns one opened file into names. The order of the
 * checks in ReadList settles which failure is reported: a refused open, an item too long, a read
 * error, and last too few names.
 */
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

// Reads `count` items from `file`, opened from `path`.
std::vector<std::string> ReadList(const std::filesystem::path& path, OpenedFile& file, std::size_t count)
{
    // Has to come before the buffer is made, since a refused file has no handle to read from.
    if (!file.IsOpen())
        ThrowOpenFailure(path, FileReason(file.Look()));
    OpenedFileBuffer buffer(file);
    std::istream in(&buffer);
    std::vector<std::string> names;
    try {
        names = ReadItems(in, count);
    } catch (const ItemTooLong& error) {
        // ReadItems knows only the item's number, so the path is added here.
        throw Failure(Context, VEXLORE_TRANSLATABLE("vexlore::ReadListFile",
                                                 "Item %1 of the province list \"%2\" is longer than %3 bytes, "
                                                 "too long to name a flag picture."),
                            {Shown(std::to_string(error.ItemNumber())), Shown(VisiblePath(path)),
                             Shown(std::to_string(MaxItemLength))});
    }
    // A read error ends the stream just as the end of the file does. Checked after the count, it
    // would be reported as too few names; left unchecked, a last name cut short by it could be
    // returned as whole.
    if (buffer.Error()) {
        throw Failure(Context, VEXLORE_TRANSLATABLE("vexlore::ReadListFile", "The province list \"%1\" could not be read: %2."),
                            {Shown(VisiblePath(path)), ErrorReason(buffer.Error())});
    }
    if (names.size() < count) {
        // Each of the three formats takes the same arguments in the same places; the one for an
        // empty list leaves %2 out. A list "a,b" read with a count of 5 gives "holds only 2 names;
        // it needs 5".
        const char* format = VEXLORE_TRANSLATABLE("vexlore::ReadListFile",
                                                  "The province list \"%1\" holds only %2 names; it needs %3.");
        if (names.empty()) {
            format = VEXLORE_TRANSLATABLE("vexlore::ReadListFile", "The province list \"%1\" holds no names; it needs %3.");
        } else if (names.size() == 1) {
            format = VEXLORE_TRANSLATABLE("vexlore::ReadListFile",
                                          "The province list \"%1\" holds only %2 name; it needs %3.");
        }
        throw Failure(Context, format, {Shown(VisiblePath(path)), Shown(std::to_string(names.size())),
                                     Shown(std::to_string(count))});
    }
    return names;
}

} // namespace

std::vector<std::string> ReadListFile(const std::filesystem::path& folder, std::string_view fileName,
                                      std::string_view preferredFileName, const NameKey& key, std::size_t count)
{
    const std::filesystem::path asked = FindFirstIgnoringCase(folder, fileName, key);
    // With a single candidate, a missing file needs no case of its own: ReadList reports it as a
    // failed open.
    if (preferredFileName.empty()) {
        OpenedFile file(asked);
        return ReadList(asked, file, count);
    }
    const std::filesystem::path preferred = FindFirstIgnoringCase(folder, preferredFileName, key);
    // The same open file serves for the decision and for the reading. Opening it a second time
    // could meet another file than the one that was looked at.
    OpenedFile preferredFile(preferred);
    if (preferredFile.Look().kind != FileKind::Missing)
        return ReadList(preferred, preferredFile, count);
    OpenedFile file(asked);
    // Only when both are missing does the message name both lists. Any other refusal of this one
    // is left to ReadList, which names it alone.
    if (file.Look().kind == FileKind::Missing) {
        throw Failure(Context, VEXLORE_TRANSLATABLE("vexlore::ReadListFile",
                                                 "Neither the province list \"%1\" nor \"%2\" could be opened: %3."),
                            {Shown(VisiblePath(preferred)), Shown(VisiblePath(asked)), FileReason(file.Look())});
    }
    return ReadList(asked, file, count);
}

} // namespace vexlore
