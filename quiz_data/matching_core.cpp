#include "quiz_data/matching_core.h"

#include "quiz_data/quiz_state.h"

#include <algorithm>
#include <cstddef>

namespace vexlore {

namespace {

// Where a page starts reading. Another window's Start leaves a counter at -1; that counts as
// the beginning of the list, so no position before it is ever read.
int PageStart(int counter)
{
    return std::max(counter, 0);
}

// Whether a page from `counter` would read past the last list position (or RandomOrder entry).
bool PageRunsPastTheList(int counter)
{
    return PageStart(counter) + MatchingCore::SlotsPerPage - 1 > QuizState::LastPosition;
}

// The place among the run's pages of the page that starts at `start` (a counter from PageStart):
// the page of four that holds most of its flags. Where another window moved the counter, the
// flags it showed count as the run's too.
int PagePlace(int start)
{
    return (start + MatchingCore::SlotsPerPage / 2) / MatchingCore::SlotsPerPage + 1;
}

std::size_t Slot(int index)
{
    return static_cast<std::size_t>(index);
}

} // namespace

MatchingCore::MatchingCore(QuizState& quiz)
    : m_quiz(quiz), m_watch(quiz)
{
}

void MatchingCore::Load()
{
    m_quiz.ReadProvinceList("/provinces.txt");
}

void MatchingCore::Start()
{
    // Seeded twice here and once more by ShuffleChoices. One seeding would do; the others are
    // kept because Learn 2's Start has always seeded so, and they cost nothing: every seeding
    // starts a sequence of its own (RandomSource), so the orders are as random as after one.
    m_quiz.SeedFromClock();
    m_quiz.AlphaCount = 0;
    m_quiz.RandomCount = 0;
    m_quiz.PickedName = QuizState::NoPick;
    m_quiz.PickedFlag = QuizState::NoPick;
    m_quiz.SeedFromClock();
    m_quiz.ShuffleProvinces();
    m_quiz.ShuffleChoices();
    m_watch.Note();
    m_paged = false;
    m_tried = {};
    m_wrongTries = 0;
    m_runWrongTries = 0;
}

std::variant<MatchingCore::Page, MatchingCore::Guard> MatchingCore::Next(bool alphabetic)
{
    m_quiz.PickedName = QuizState::NoPick;
    m_quiz.PickedFlag = QuizState::NoPick;
    if (m_quiz.AlphaCount >= RunEnd || (alphabetic && PageRunsPastTheList(m_quiz.AlphaCount)))
        return Guard::RunEnded;
    int& counter = alphabetic ? m_quiz.AlphaCount : m_quiz.RandomCount;
    if (!alphabetic && (counter >= RunEnd || PageRunsPastTheList(counter)))
        return Guard::RandomRunEnded;

    if (m_watch.BeganElsewhere())
        m_runWrongTries = 0;
    counter = PageStart(counter);
    Page page;
    page.place = PagePlace(counter);
    for (std::size_t i = 0; i < SlotsPerPage; ++i) {
        const int position = alphabetic ? counter : m_quiz.RandomOrder.at(Slot(counter));
        page.names[i] = m_quiz.ProvinceNames.at(Slot(position));
        page.nameButtons[i] = m_quiz.ChoiceOrder.at(i);
        m_captions.at(Slot(page.nameButtons[i])) = page.names[i];
        ++counter;
    }
    m_watch.Note();
    m_names = page.names;
    m_flagMatched = {};
    m_nameMatched = {};
    m_tried = {};
    m_pageAlphabetic = alphabetic;
    m_paged = true;
    m_wrongTries = 0;
    return page;
}

MatchingCore::Pick MatchingCore::PickFlag(int slot)
{
    m_quiz.PickedFlag = slot;
    return Match();
}

MatchingCore::Pick MatchingCore::PickName(int button)
{
    m_quiz.PickedName = button;
    return Match();
}

MatchingCore::Pick MatchingCore::Match()
{
    const int flag = m_quiz.PickedFlag;
    const int name = m_quiz.PickedName;
    // With either pick at the no-pick slot nothing pairs, nor before a page.
    if (!m_paged || flag == QuizState::NoPick || name == QuizState::NoPick)
        return {Pick::Kind::Nothing, flag, name};
    if (m_names.at(Slot(flag)) == m_captions.at(Slot(name)))
        return {Pick::Kind::Match, flag, name};
    // A wrong pair is a flag and a name both still to match; a pick that stays on a matched
    // (hidden) button pairs nothing.
    if (m_flagMatched.at(Slot(flag)) || m_nameMatched.at(Slot(name)))
        return {Pick::Kind::Nothing, flag, name};
    // The same wrong pair picked again, say by its flag picked once more, is the same try.
    bool& tried = m_tried.at(Slot(flag)).at(Slot(name));
    if (tried)
        return {Pick::Kind::Nothing, flag, name};
    tried = true;
    ++m_wrongTries;
    ++m_runWrongTries;
    return {Pick::Kind::WrongTry, flag, name};
}

bool MatchingCore::TakeAway(int flag, int name)
{
    m_flagMatched.at(Slot(flag)) = true;
    m_nameMatched.at(Slot(name)) = true;
    const bool pageDone = std::all_of(m_flagMatched.begin(), m_flagMatched.end(), [](bool matched) { return matched; });
    return pageDone && PagesLeft(m_pageAlphabetic) == 0;
}

std::optional<int> MatchingCore::RunWrongTries() const
{
    if (!m_paged)
        return std::nullopt;
    return m_runWrongTries;
}

int MatchingCore::PagesLeft(bool alphabetic) const
{
    if (m_quiz.AlphaCount >= RunEnd)
        return 0;
    int counter = alphabetic ? m_quiz.AlphaCount : m_quiz.RandomCount;
    int pages = 0;
    while (counter < RunEnd && !PageRunsPastTheList(counter)) {
        counter = PageStart(counter) + SlotsPerPage;
        ++pages;
    }
    return pages;
}

} // namespace vexlore
