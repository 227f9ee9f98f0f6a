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

// Why the list at `path` cannot be opened, before anything tries to; empty when it can be.
std::string NotOpenableReason(const std::filesystem::path& path)
{
    const FileLook look = LookAt(path);
    switch (look.kind) {
    case FileKind::RegularFile:
        return {};
    case FileKind::Folder:
        return "it is a folder";
    case FileKind::Special:
        return "it is not a regular file";
    case FileKind::ParentNotFolder:
        return "\"" + VisiblePath(look.notFolder) + "\" is not a folder";
    case FileKind::Unreachable:
        return look.error.message();
    case FileKind::Missing:
        break;
    }
    return std::strerror(ENOENT);
}

std::string NameCountText(std::size_t count)
{
    if (count == 0)
        return "no names";
    return "only " + std::to_string(count) + (count == 1 ? " name" : " names");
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
    const std::filesystem::path path = FindFirstIgnoringCase(m_appFolder, fileName);
    const auto openFailure = [&path](const std::string& reason) {
        return QuizDataError("The province list \"" + VisiblePath(path) + "\" could not be opened: " + reason + ".");
    };
    if (const std::string reason = NotOpenableReason(path); !reason.empty())
        throw openFailure(reason);

    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw openFailure(errno != 0 ? std::strerror(errno) : std::strerror(ENOENT));

    std::vector<std::string> names;
    try {
        errno = 0;
        names = ReadItems(in, ListLength);
    } catch (const std::ios_base::failure&) {
        // The file buffer reports a failed read by throwing, whatever the stream's exception mask.
        const int savedErrno = errno;
        throw QuizDataError("The province list \"" + VisiblePath(path) + "\" could not be read: "
                            + (savedErrno != 0 ? std::strerror(savedErrno) : "read error") + ".");
    } catch (const ItemTooLong& error) {
        throw QuizDataError("Item " + std::to_string(error.ItemNumber()) + " of the province list \"" + VisiblePath(path)
                            + "\" is longer than " + std::to_string(MaxItemLength)
                            + " bytes, too long to name a flag picture.");
    }
    if (names.size() < static_cast<std::size_t>(ListLength)) {
        throw QuizDataError("The province list \"" + VisiblePath(path) + "\" holds " + NameCountText(names.size())
                            + "; it needs " + std::to_string(ListLength) + ".");
    }
    std::move(names.begin(), names.end(), ProvinceNames.begin());
}

std::filesystem::path QuizState::FlagPicturePath(std::string_view name) const
{
    if (LeadsOutsideFolder(name)) {
        throw QuizDataError("The province name \"" + VisibleText(name)
                            + "\" cannot name a flag picture, because it would lead outside the picture folder \""
                            + VisiblePath(m_appFolder / PictureFolderName) + "\".");
    }
    const std::string fileName = std::string(name) + std::string(PictureExtension);
    if (fileName.size() > MaxFileNameLength) {
        throw QuizDataError("The province name \"" + VisibleText(name) + "\" is too long to name a flag picture: \""
                            + VisibleText(fileName) + "\" would be a file name of " + std::to_string(fileName.size())
                            + " bytes, and the limit is " + std::to_string(MaxFileNameLength) + ".");
    }
    const std::filesystem::path folder = FindIgnoringCase(m_appFolder, PictureFolderName);
    return FindIgnoringCase(folder, fileName);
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

void QuizState::SeedFromClock()
{
    m_random.SeedFromClock();
}

} // namespace vexlore
