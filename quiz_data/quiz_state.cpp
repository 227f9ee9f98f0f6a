#include "quiz_data/quiz_state.h"

#include "failure/failure.h"
#include "files/file_kind.h"
#include "files/file_lookup.h"
#include "files/file_reason.h"
#include "files/item_reader.h"
#include "files/opened_file.h"
#include "files/visible_text.h"
#include "quiz_data/shuffle.h"

#include <algorithm>
#include <istream>
#include <span>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace vexlore {

namespace {

using Argument = Failure::Argument;

constexpr char Context[] = "vexlore::QuizData";

Argument Shown(std::string text)
{
    return Failure::Shown(std::move(text));
}

[[noreturn]] void ThrowOpenFailure(const std::filesystem::path& path, Argument reason)
{
    throw Failure(Context, VEXLORE_TRANSLATABLE("vexlore::QuizData", "The province list \"%1\" could not be opened: %2."),
                        {Shown(VisiblePath(path)), std::move(reason)});
}

// Reads the list from `file`, opened from `path`, into `into`.
void ReadList(const std::filesystem::path& path, OpenedFile& file, std::span<std::string> into)
{
    if (!file.IsOpen())
        ThrowOpenFailure(path, FileReason(file.Look()));
    OpenedFileBuffer buffer(file);
    std::istream in(&buffer);
    std::vector<std::string> names;
    try {
        names = ReadItems(in, into.size());
    } catch (const ItemTooLong& error) {
        throw Failure(Context, VEXLORE_TRANSLATABLE("vexlore::QuizData",
                                                 "Item %1 of the province list \"%2\" is longer than %3 bytes, "
                                                 "too long to name a flag picture."),
                            {Shown(std::to_string(error.ItemNumber())), Shown(VisiblePath(path)),
                             Shown(std::to_string(MaxItemLength))});
    }
    if (buffer.Error()) {
        throw Failure(Context, VEXLORE_TRANSLATABLE("vexlore::QuizData", "The province list \"%1\" could not be read: %2."),
                            {Shown(VisiblePath(path)), ErrorReason(buffer.Error())});
    }
    if (names.size() < into.size()) {
        const char* format = VEXLORE_TRANSLATABLE("vexlore::QuizData",
                                                  "The province list \"%1\" holds only %2 names; it needs %3.");
        if (names.empty()) {
            format = VEXLORE_TRANSLATABLE("vexlore::QuizData", "The province list \"%1\" holds no names; it needs %3.");
        } else if (names.size() == 1) {
            format = VEXLORE_TRANSLATABLE("vexlore::QuizData",
                                          "The province list \"%1\" holds only %2 name; it needs %3.");
        }
        throw Failure(Context, format, {Shown(VisiblePath(path)), Shown(std::to_string(names.size())),
                                     Shown(std::to_string(into.size()))});
    }
    std::move(names.begin(), names.end(), into.begin());
}

} // namespace

QuizState::QuizState(std::filesystem::path appFolder, RandomSource& random)
    : m_appFolder(std::move(appFolder))
    , m_random(random)
{
    SeedFromClock();
    ShuffleProvinces();
    ShuffleChoices();
}

void QuizState::ReadProvinceList(std::string_view fileName)
{
    if (fileName.starts_with('/'))
        fileName.remove_prefix(1);
    const std::span<std::string> names = std::span(ProvinceNames).first(ListLength);
    // Every window reads the same file, whichever letter case it asks for.
    const std::filesystem::path asked = FindFirstIgnoringCase(m_appFolder, fileName, m_nameKey);
    if (m_preferredList.empty()) {
        OpenedFile file(asked);
        ReadList(asked, file, names);
        return;
    }
    // Only a preferred list that is not there at all gives way: one that is there but cannot
    // be read (a link to nothing, a loop of links, a folder...) is reported.
    const std::filesystem::path preferred = FindFirstIgnoringCase(m_appFolder, m_preferredList, m_nameKey);
    OpenedFile preferredFile(preferred);
    if (preferredFile.Look().kind != FileKind::Missing) {
        ReadList(preferred, preferredFile, names);
        return;
    }
    OpenedFile file(asked);
    if (file.Look().kind == FileKind::Missing) {
        throw Failure(Context, VEXLORE_TRANSLATABLE("vexlore::QuizData",
                                                 "Neither the province list \"%1\" nor \"%2\" could be opened: %3."),
                            {Shown(VisiblePath(preferred)), Shown(VisiblePath(asked)), FileReason(file.Look())});
    }
    ReadList(asked, file, names);
}

void QuizState::ShuffleProvinces()
{
    Shuffle(m_random, std::span(RandomOrder).first(ListLength));
}

void QuizState::ShuffleChoices()
{
    SeedFromClock();
    Shuffle(m_random, std::span(ChoiceOrder).first(4));
}

void QuizState::ShuffleInto(std::span<int> order)
{
    Shuffle(m_random, order);
}

void QuizState::SeedFromClock()
{
    m_random.SeedFromClock();
}

} // namespace vexlore
