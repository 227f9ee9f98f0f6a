#include "quiz_data/quiz_state.h"

#include "quiz_data/file_kind.h"
#include "quiz_data/file_lookup.h"
#include "quiz_data/item_reader.h"
#include "quiz_data/quiz_data_error.h"
#include "quiz_data/shuffle.h"
#include "quiz_data/visible_text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <ios>
#include <span>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace vexlore {

namespace {

constexpr std::string_view PictureFolderName = "Pennox";
constexpr std::string_view PictureExtension = ".bmp";

// The longest file name, in bytes, that the file systems the program runs on take.
constexpr std::size_t MaxFileNameLength = 255;

using Argument = QuizDataError::Argument;

Argument Shown(std::string text)
{
    return {std::move(text), false};
}

// The common reasons are the C library's own words, marked so that they are shown translated.
Argument ErrnoReason(int savedErrno)
{
    switch (savedErrno) {
    case 0:
    case ENOENT:
        return {VEXLORE_TRANSLATABLE("vexlore::QuizData", "No such file or directory"), true};
    case EISDIR:
        return {VEXLORE_TRANSLATABLE("vexlore::QuizData", "Is a directory"), true};
    case EACCES:
        return {VEXLORE_TRANSLATABLE("vexlore::QuizData", "Permission denied"), true};
    default:
        return Shown(std::strerror(savedErrno));
    }
}

[[noreturn]] void ThrowOpenFailure(const std::filesystem::path& path, Argument reason)
{
    throw QuizDataError(VEXLORE_TRANSLATABLE("vexlore::QuizData", "The province list \"%1\" could not be opened: %2."),
                        {Shown(VisiblePath(path)), std::move(reason)});
}

// Refuses the list at `path` when it cannot be opened, before anything tries to.
void CheckOpenable(const std::filesystem::path& path)
{
    const FileLook look = LookAt(path);
    switch (look.kind) {
    case FileKind::RegularFile:
        return;
    case FileKind::Folder:
        ThrowOpenFailure(path, {VEXLORE_TRANSLATABLE("vexlore::QuizData", "it is a folder"), true});
    case FileKind::Special:
        ThrowOpenFailure(path, {VEXLORE_TRANSLATABLE("vexlore::QuizData", "it is not a regular file"), true});
    case FileKind::ParentNotFolder:
        throw QuizDataError(
            VEXLORE_TRANSLATABLE("vexlore::QuizData", "The province list \"%1\" could not be opened: \"%2\" is not a folder."),
            {Shown(VisiblePath(path)), Shown(VisiblePath(look.notFolder))});
    case FileKind::Unreachable:
        ThrowOpenFailure(path, Shown(look.error.message()));
    case FileKind::Missing:
        break;
    }
    ThrowOpenFailure(path, ErrnoReason(ENOENT));
}

bool LeadsOutsideFolder(std::string_view name)
{
    return name == "." || name == ".." || name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos;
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
    // Every window reads the same file, whichever letter case it asks for.
    std::filesystem::path path;
    std::error_code notThere;
    if (!m_preferredList.empty())
        path = FindFirstIgnoringCase(m_appFolder, m_preferredList, m_nameKey);
    if (path.empty() || !std::filesystem::exists(path, notThere))
        path = FindFirstIgnoringCase(m_appFolder, fileName, m_nameKey);
    CheckOpenable(path);

    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        ThrowOpenFailure(path, ErrnoReason(errno));

    std::vector<std::string> names;
    try {
        errno = 0;
        names = ReadItems(in, ListLength);
    } catch (const std::ios_base::failure&) {
        // The file buffer reports a failed read by throwing, whatever the stream's exception mask.
        const int savedErrno = errno;
        throw QuizDataError(VEXLORE_TRANSLATABLE("vexlore::QuizData", "The province list \"%1\" could not be read: %2."),
                            {Shown(VisiblePath(path)),
                             savedErrno != 0 ? Shown(std::strerror(savedErrno))
                                             : Argument{VEXLORE_TRANSLATABLE("vexlore::QuizData", "read error"), true}});
    } catch (const ItemTooLong& error) {
        throw QuizDataError(VEXLORE_TRANSLATABLE("vexlore::QuizData",
                                                 "Item %1 of the province list \"%2\" is longer than %3 bytes, "
                                                 "too long to name a flag picture."),
                            {Shown(std::to_string(error.ItemNumber())), Shown(VisiblePath(path)),
                             Shown(std::to_string(MaxItemLength))});
    }
    if (names.size() < static_cast<std::size_t>(ListLength)) {
        const char* format = VEXLORE_TRANSLATABLE("vexlore::QuizData",
                                                  "The province list \"%1\" holds only %2 names; it needs %3.");
        if (names.empty()) {
            format = VEXLORE_TRANSLATABLE("vexlore::QuizData", "The province list \"%1\" holds no names; it needs %3.");
        } else if (names.size() == 1) {
            format = VEXLORE_TRANSLATABLE("vexlore::QuizData",
                                          "The province list \"%1\" holds only %2 name; it needs %3.");
        }
        throw QuizDataError(format, {Shown(VisiblePath(path)), Shown(std::to_string(names.size())),
                                     Shown(std::to_string(ListLength))});
    }
    std::move(names.begin(), names.end(), ProvinceNames.begin());
}

std::filesystem::path QuizState::FlagPicturePath(std::string_view name) const
{
    if (LeadsOutsideFolder(name)) {
        throw QuizDataError(VEXLORE_TRANSLATABLE("vexlore::QuizData",
                                                 "The province name \"%1\" cannot name a flag picture, because it "
                                                 "would lead outside the picture folder \"%2\"."),
                            {Shown(VisibleText(name)), Shown(VisiblePath(m_appFolder / PictureFolderName))});
    }
    const std::string fileName = std::string(name) + std::string(PictureExtension);
    if (fileName.size() > MaxFileNameLength) {
        throw QuizDataError(VEXLORE_TRANSLATABLE("vexlore::QuizData",
                                                 "The province name \"%1\" is too long to name a flag picture: "
                                                 "\"%2\" would be a file name of %3 bytes, and the limit is %4."),
                            {Shown(VisibleText(name)), Shown(VisibleText(fileName)), Shown(std::to_string(fileName.size())),
                             Shown(std::to_string(MaxFileNameLength))});
    }
    const std::filesystem::path folder = FindIgnoringCase(m_appFolder, PictureFolderName, m_nameKey);
    return FindIgnoringCase(folder, fileName, m_nameKey);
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
