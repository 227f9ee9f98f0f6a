#pragma once

namespace vexlore {

class QuizState;

// Tells an exercise whether another window's Start has begun a new run since its own run last
// moved on.
//
// Every exercise's Start makes a new random order and sets the shared counters back, while a
// Next only ever moves a counter on. So a new order, or a counter behind where the run left it,
// means a new run; a counter moved on by another window's Next does not.
class RunWatch {
public:
    // Watches the shared state `quiz`. Starts with no note.
    explicit RunWatch(const QuizState& quiz);

    // Notes the run as it stands, after its own step: the orders made and both counters.
    void Note();

    // Forgets the note: the run is left.
    void Clear();

    // Whether a new order has been made, or either counter has gone back behind the note, since
    // the last Note. False while there is no note.
    bool BeganElsewhere() const;

private:
    const QuizState& m_quiz;
    bool m_noted = false;
    int m_ordersMade = 0;
    int m_alphaCount = 0;
    int m_randomCount = 0;
};

} // namespace vexlore
