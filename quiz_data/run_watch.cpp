#include "quiz_data/run_watch.h"

#include "quiz_data/quiz_state.h"

namespace vexlore {

RunWatch::RunWatch(const QuizState& quiz)
    : m_quiz(quiz)
{
}

void RunWatch::Note()
{
    m_noted = true;
    m_ordersMade = m_quiz.OrdersMade();
    m_alphaCount = m_quiz.AlphaCount;
    m_randomCount = m_quiz.RandomCount;
}

void RunWatch::Clear()
{
    m_noted = false;
}

bool RunWatch::BeganElsewhere() const
{
    return m_noted
           && (m_quiz.OrdersMade() != m_ordersMade || m_quiz.AlphaCount < m_alphaCount
               || m_quiz.RandomCount < m_randomCount);
}

} // namespace vexlore
