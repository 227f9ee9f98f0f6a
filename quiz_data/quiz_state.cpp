#include "quiz_data/quiz_state.h"

#include "files/description_file.h"
#include "files/list_file.h"
#include "quiz_data/shuffle.h"

#include <algorithm>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace vexlore {

QuizState::QuizState(std::filesystem::path appFolder, NameKey key, std::string preferredList, RandomSource& random)
    : m_appFolder(std::move(appFolder))
    , m_nameKey(std::move(key))
    , m_preferredList(std::move(preferredList))
    , m_random(random)
{
    // ShuffleProvinces draws without seeding, so this comes first.
    SeedFromClock();
    ShuffleProvinces();
    ShuffleChoices();
}

void QuizState::ReadProvinceList(std::string_view fileName)
{
    if (fileName.starts_with('/'))
        fileName.remove_prefix(1);
    std::vector<std::string> names = ReadListFile(m_appFolder, fileName, m_preferredList, m_nameKey, ListLength);
    std::move(names.begin(), names.end(), ProvinceNames.begin());
    m_descriptions = ReadDescriptionFile(m_appFolder, DescriptionFileFor(fileName), DescriptionFileFor(m_preferredList),
                                         m_nameKey, ListLength)
                         .texts;
}

std::string QuizState::DescriptionOf(std::string_view name) const
{
    for (std::size_t place = 0; place < m_descriptions.size(); ++place) {
        if (ProvinceNames.at(place) == name)
            return m_descriptions[place];
    }
    return {};
}

void QuizState::ShuffleProvinces()
{
    Shuffle(m_random, std::span(RandomOrder).first(ListLength));
    // The constructor's order counts too, so OrdersMade() is 1 before any Start.
    ++m_ordersMade;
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
