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

using Argument = QuizDataError::Argument;

Argument Shown(std::string text)
{
    return {std::move(text), false};
}

// The common reasons are the C library's own words, marked so that they are shown translated.
Argument OpenFailureReason(const std::filesystem::path& path, int savedErrno)
{
    std::error_code error;
    if (std::filesystem::is_directory(path, error) || savedErrno == EISDIR)
        return {VEXLORE_TRANSLATABLE("vexlore::QuizData", "Is a directory"), true};
    if (savedErrno == EACCES)
        return {VEXLORE_TRANSLATABLE("vexlore::QuizData", "Permission denied"), true};
    if (savedErrno != 0 && savedErrno != ENOENT)
        return Shown(std::strerror(savedErrno));
    return {VEXLORE_TRANSLATABLE("vexlore::QuizData", "No such file or directory"), true};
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
    std::filesystem::path path;
    std::error_code notThere;
    if (!m_preferredList.empty())
        path = FindIgnoringCase(m_appFolder, m_preferredList, m_nameKey);
    if (path.empty() || !std::filesystem::exists(path, notThere))
        path = FindIgnoringCase(m_appFolder, fileName, m_nameKey);

    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        const int savedErrno = errno;
        throw QuizDataError(
            VEXLORE_TRANSLATABLE("vexlore::QuizData", "The province list \"%1\" could not be opened: %2."),
            {Shown(PathText(path)), OpenFailureReason(path, savedErrno)});
    }

    std::vector<std::string> names;
    try {
        names = ReadItems(in, ListLength);
    } catch (const ItemTooLong& error) {
        throw QuizDataError(VEXLORE_TRANSLATABLE("vexlore::QuizData",
                                                 "Item %1 of the province list \"%2\" is longer than %3 bytes, "
                                                 "too long to name a flag picture."),
                            {Shown(std::to_string(error.ItemNumber())), Shown(PathText(path)),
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
        throw QuizDataError(format, {Shown(PathText(path)), Shown(std::to_string(names.size())),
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
                            {Shown(PrintableName(name)), Shown(PathText(m_appFolder / PictureFolderName))});
    }
    const std::filesystem::path folder = FindIgnoringCase(m_appFolder, PictureFolderName, m_nameKey);
    return FindIgnoringCase(folder, std::string(name) + ".bmp", m_nameKey);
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
