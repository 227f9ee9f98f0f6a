#include "quiz_data/quiz_state.h"

#include "quiz_data/file_lookup.h"
#include "quiz_data/item_reader.h"
#include "quiz_data/quiz_data_error.h"
#include "quiz_data/shuffle.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <span>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace vexlore {

namespace {

constexpr std::string_view PictureFolderName = "Pennox";

// Messages are UTF-8 whatever the platform's narrow encoding is.
std::string PathText(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string OpenFailureReason(const std::filesystem::path& path, int savedErrno)
{
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        return std::strerror(EISDIR);
    if (savedErrno != 0)
        return std::strerror(savedErrno);
    return "No such file or directory";
}

std::string NameCountText(std::size_t count)
{
    if (count == 0)
        return "no names";
    return "only " + std::to_string(count) + (count == 1 ? " name" : " names");
}

// A NUL would cut the message short wherever it is shown as a C string.
std::string PrintableName(std::string_view name)
{
    std::string text;
    for (const char c : name) {
        if (c == '\0')
            text += "\\0";
        else
            text += c;
    }
    return text;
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
    const std::filesystem::path path = FindIgnoringCase(m_appFolder, fileName);

    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        const int savedErrno = errno;
        throw QuizDataError("The province list \"" + PathText(path) + "\" could not be opened: "
                            + OpenFailureReason(path, savedErrno) + ".");
    }

    std::vector<std::string> names;
    try {
        names = ReadItems(in, ListLength);
    } catch (const ItemTooLong& error) {
        throw QuizDataError("Item " + std::to_string(error.ItemNumber()) + " of the province list \"" + PathText(path)
                            + "\" is longer than " + std::to_string(MaxItemLength)
                            + " bytes, too long to name a flag picture.");
    }
    if (names.size() < static_cast<std::size_t>(ListLength)) {
        throw QuizDataError("The province list \"" + PathText(path) + "\" holds " + NameCountText(names.size())
                            + "; it needs " + std::to_string(ListLength) + ".");
    }
    std::move(names.begin(), names.end(), ProvinceNames.begin());
}

std::filesystem::path QuizState::FlagPicturePath(std::string_view name) const
{
    if (LeadsOutsideFolder(name)) {
        throw QuizDataError("The province name \"" + PrintableName(name)
                            + "\" cannot name a flag picture, because it would lead outside the picture folder \""
                            + PathText(m_appFolder / PictureFolderName) + "\".");
    }
    const std::filesystem::path folder = FindIgnoringCase(m_appFolder, PictureFolderName);
    return FindIgnoringCase(folder, std::string(name) + ".bmp");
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
