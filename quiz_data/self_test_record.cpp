/*
 * Scores a self test: a run counted question by question against the shared counter, then practice
 * rounds over the names it missed. A question enters through CountQuestion and its first answer
 * through CountAnswer, which closes the run or round when nothing is left to ask; one Round
 * structure serves both. Finishing a run hands its misses to m_toPractise, from which
 * BeginPractice draws a round. LeaveRun clears run and round, saving a finished run's result
 * first.
 */
#include "quiz_data/self_test_record.h"

#include "quiz_data/quiz_state.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace vexlore {

SelfTestRecord::SelfTestRecord(QuizState& quiz)
    : m_quiz(quiz)
{
}

void SelfTestRecord::Start()
{
    LeaveRun();
    m_onScreen.clear();
}

void SelfTestRecord::LeaveRun()
{
    // Run() reads m_run and the order flags, so the result is taken before they are cleared. An
    // unfinished run leaves m_lastRun as it was.
    if (m_run.finished)
        m_lastRun = Run();
    m_run = {};
    m_runAlphabetic = false;
    m_runRandom = false;
    m_toPractise.clear();
    m_practiceNames.clear();
    m_practiceNumber = 0;
    m_practice = {};
}

bool SelfTestRecord::CountRunQuestion(const std::string& name, Order order)
{
    // A run asks each flag once: a new order, or the counter not past the run's last question,
    // means that another window's Start has begun a new run.
    const bool startedElsewhere = m_run.shown > 0
                                  && (m_quiz.OrdersMade() != m_runOrders || m_quiz.AlphaCount <= m_runCount);
    // If the last question came at counter 5 and no new order was made, 6 continues an unfinished
    // run, while 5 or less begins a new one.
    const bool leave = m_run.finished || startedElsewhere;
    if (leave)
        LeaveRun();
    // Also true right after LeaveRun, which resets shown to 0, so a new run notes the orders it
    // begins with.
    if (m_run.shown == 0)
        m_runOrders = m_quiz.OrdersMade();
    m_runCount = m_quiz.AlphaCount;
    if (order != Order::Random)
        m_runAlphabetic = true;
    if (order != Order::Alphabetic)
        m_runRandom = true;
    CountQuestion(m_run, name);
    return leave;
}

SelfTestRecord::Counted SelfTestRecord::CountAnswer(bool right)
{
    // Set before the early return, because a right answer after a wrong first one still matters to
    // PutOnScreen.
    if (right)
        m_onScreenFound = true;
    Round& round = Practising() ? m_practice : m_run;
    if (round.shown == 0 || round.answered || round.finished)
        return Counted::No;
    round.answered = true;
    if (right)
        ++round.right;
    else
        Miss(round);

    if (!Practising()) {
        // The shared counter decides when a run ends; a practice round compares its own count with
        // its number of names.
        if (QuestionsLeft() > 0)
            return Counted::RunGoesOn;
        FinishRun();
        return Counted::RunEnded;
    }
    if (m_practice.shown != PracticeQuestions())
        return Counted::PracticeGoesOn;
    FinishPractice();
    return Counted::PracticeEnded;
}

bool SelfTestRecord::EndRun()
{
    // A run whose last question went unanswered, or that another window ended, ends here.
    if (m_run.shown == 0 || m_run.finished)
        return false;
    FinishRun();
    return true;
}

bool SelfTestRecord::ForgetLastRun()
{
    const bool had = m_lastRun.has_value();
    m_lastRun.reset();
    return had;
}

void SelfTestRecord::BeginPractice()
{
    m_onScreen.clear();
    std::vector<int> order(m_toPractise.size());
    m_quiz.ShuffleInto(order);
    m_practiceNames.clear();
    // Names are copied out by shuffled position, so m_toPractise keeps the run's order. With none
    // to practise, Practising() stays false.
    for (const int i : order)
        m_practiceNames.push_back(m_toPractise.at(static_cast<std::size_t>(i)));
    m_practice = {};
    ++m_practiceNumber;
    m_practiceCount = m_quiz.AlphaCount;
}

std::optional<std::string> SelfTestRecord::CountPracticeQuestion()
{
    if (m_practice.shown >= PracticeQuestions())
        return std::nullopt;
    const std::string name = m_practiceNames.at(static_cast<std::size_t>(m_practice.shown));
    CountQuestion(m_practice, name);
    return name;
}

bool SelfTestRecord::EndPractice()
{
    if (m_practice.finished)
        return false;
    FinishPractice();
    return true;
}

std::optional<std::string> SelfTestRecord::PutOnScreen(const std::string& name)
{
    std::optional<std::string> missed;
    if (!m_onScreen.empty() && !m_onScreenFound)
        missed = m_onScreen;
    m_onScreen = name;
    m_onScreenFound = false;
    return missed;
}

bool SelfTestRecord::PracticeCounterMoved() const
{
    return m_quiz.AlphaCount != m_practiceCount;
}

SelfTestRecord::Result SelfTestRecord::Run() const
{
    const Order order = m_runAlphabetic && m_runRandom ? Order::Mixed
                        : m_runAlphabetic              ? Order::Alphabetic
                                                       : Order::Random;
    return {order, {m_run.shown, m_run.right}};
}

int SelfTestRecord::RunQuestions() const
{
    return m_run.shown + QuestionsLeft();
}

void SelfTestRecord::Miss(Round& round)
{
    round.answered = true;
    if (std::find(round.missed.begin(), round.missed.end(), round.current) == round.missed.end())
        round.missed.push_back(round.current);
}

void SelfTestRecord::CountQuestion(Round& round, const std::string& name)
{
    if (round.shown > 0 && !round.answered)
        Miss(round);
    ++round.shown;
    round.answered = false;
    round.current = name;
}

int SelfTestRecord::QuestionsLeft() const
{
    // At counter 3 this gives 12 - 3 = 9; at 13 it gives 0, not -1.
    return std::max(QuizState::LastPosition - m_quiz.AlphaCount, 0);
}

void SelfTestRecord::FinishRun()
{
    if (!m_run.answered)
        Miss(m_run);
    m_run.finished = true;
    m_toPractise = m_run.missed;
}

// Filters m_toPractise instead of copying the round's misses, which are in shuffled order: with A,
// B, C to practise and C, A missed, A, C remain.
void SelfTestRecord::FinishPractice()
{
    if (!m_practice.answered)
        Miss(m_practice);
    m_practice.finished = true;
    // The next round asks only the flags this one missed, in the run's order.
    std::erase_if(m_toPractise, [this](const std::string& name) {
        return std::find(m_practice.missed.begin(), m_practice.missed.end(), name) == m_practice.missed.end();
    });
}

} // namespace vexlore
