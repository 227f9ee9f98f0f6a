#include "quiz_data/flash_card_core.h"

#include "quiz_data/quiz_state.h"

#include <cstddef>

namespace vexlore {

FlashCardCore::FlashCardCore(QuizState& quiz)
    : m_quiz(quiz)
{
}

void FlashCardCore::Load()
{
    m_quiz.SeedFromClock();
    m_quiz.ReadProvinceList("/Provinces.txt");
}

void FlashCardCore::Start()
{
    m_quiz.ShuffleProvinces();
    m_quiz.AlphaCount = -1;
    m_quiz.RandomCount = -1;
}

std::variant<FlashCardCore::Card, FlashCardCore::Guard> FlashCardCore::Next(bool alphabetic)
{
    // "12 or more" rather than "12": another window may have moved a counter past the list.
    if (m_quiz.RandomCount >= QuizState::LastPosition)
        return Guard::RandomRunEnded;
    if (m_quiz.AlphaCount >= QuizState::LastPosition)
        return Guard::RunEnded;

    int position = 0;
    int counter = 0;
    if (alphabetic) {
        counter = ++m_quiz.AlphaCount;
        position = counter;
    } else {
        counter = ++m_quiz.RandomCount;
        position = m_quiz.RandomOrder.at(static_cast<std::size_t>(counter));
    }
    // The place in the whole run of thirteen, as the shared counter has it: after another window
    // moved the counter, the flags shown there count too, and a run set back begins again.
    return Card{m_quiz.ProvinceNames.at(static_cast<std::size_t>(position)), counter + 1};
}

} // namespace vexlore
