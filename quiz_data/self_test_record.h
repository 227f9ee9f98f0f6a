#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vexlore {

class QuizState;

// Self Test's record: the count of a run and of each practice round after it, the orders the run
// used, the last run's result, the flags still to practise, and the question on screen.
//
// A run is counted against the shared counter: it asks each flag once, and another window's
// Start (a new order made, or the counter set back) begins a new one. A practice round asks the
// flags still missed, each once, in an order of its own, and never moves the shared counters or
// orders; it lasts until the shared counter moves under it.
class SelfTestRecord {
public:
    // The order of a run's questions: Mixed when it asked in both.
    enum class Order { Alphabetic, Random, Mixed };

    // Questions asked, and those of them whose first answer was the right one.
    struct Count {
        int asked = 0;
        int right = 0;
    };

    struct Result {
        Order order = Order::Random;
        Count count;
    };

    // What an answer led to.
    enum class Counted {
        No,             // not the first answer of a question still counted: nothing changed
        RunGoesOn,      // the first answer of a run's question
        RunEnded,       // ... of the run's last question: the run is finished
        PracticeGoesOn, // the first answer of a practice question
        PracticeEnded,  // ... of the round's last question: the round is finished
    };

    // Reads the shared counter and orders of `quiz`, and draws a practice round's order from its
    // generator. Starts with no run, no round and no question on screen.
    explicit SelfTestRecord(QuizState& quiz);

    // Start: leaves the run (LeaveRun) and takes the question off the screen.
    void Start();

    // Leaves the run for a new one: a finished run's result becomes the last run's; the run's
    // count and orders, its flags to practise and any practice round go.
    void LeaveRun();

    // A question `name` of the run, asked in `order` (Alphabetic or Random), once Next has moved
    // the shared counter to it. A question after a finished run, or after another window's Start
    // since the run's last question, leaves the run first and begins a new one; returns whether
    // it did. The question before, if still without its first answer, counts as missed.
    bool CountRunQuestion(const std::string& name, Order order);

    // An answer to the question on screen, `right` or not, once its verdict is closed. The first
    // answer of a question counts; when it is the last question of the run (the shared counter at
    // the list's end) or of the practice round, that ends. Later answers count nothing, but a
    // right one still marks the question's right answer as found.
    Counted CountAnswer(bool right);

    // Ends the run at Next's guard, when it has questions and no result yet: its last question,
    // if still without its first answer, counts as missed, and its misses become the flags to
    // practise. Returns whether it ended the run.
    bool EndRun();

    // Forgets the last run's result; returns whether there was one.
    bool ForgetLastRun();

    // Practise Missed: a new practice round of the flags to practise, in a random order; no
    // question on screen. The round notes the shared counter as it finds it.
    void BeginPractice();

    // The round's next question: counts it and returns its name; nothing once every flag of the
    // round has been asked. The question before, if still without its first answer, counts as
    // missed. Only while Practising().
    std::optional<std::string> CountPracticeQuestion();

    // Ends the practice round at Next's guard, when it has no result yet: its last question, if
    // still without its first answer, counts as missed, and the flags it missed stay to practise,
    // in the run's order. Returns whether it ended the round. Only while Practising().
    bool EndPractice();

    // A new question `name` on screen, its right answer not found yet. Returns the name of the
    // question it replaces when that one went without its right answer; nothing when it had it,
    // or when no question was on screen.
    std::optional<std::string> PutOnScreen(const std::string& name);

    // A practice round is on: from Practise Missed until the run is left.
    bool Practising() const { return !m_practiceNames.empty(); }
    // During a practice round: the shared counter has moved since the round began, so another
    // window has asked or started something.
    bool PracticeCounterMoved() const;

    // The run's order and count.
    Result Run() const;
    // The run's questions: those asked and those Next will still ask before its guard.
    int RunQuestions() const;
    // The result of the last finished run, from when the run after it began until that run's
    // first answer (ForgetLastRun).
    const std::optional<Result>& LastRun() const { return m_lastRun; }

    // The flags the next practice round asks, in the run's order: those the finished run missed,
    // then those still missed after each round.
    const std::vector<std::string>& ToPractise() const { return m_toPractise; }
    // The practice round's number since the run ended (1 for the first), its count, and its
    // questions.
    int PracticeNumber() const { return m_practiceNumber; }
    Count Practice() const { return {m_practice.shown, m_practice.right}; }
    int PracticeQuestions() const { return static_cast<int>(m_practiceNames.size()); }

private:
    // A run, or a practice round, as the score line counts it.
    struct Round {
        int shown = 0;          // questions shown so far
        int right = 0;          // questions whose first answer was the right one
        bool answered = false;  // the question on screen has had its first answer
        bool finished = false;  // the result is on the score line
        // The name of the question on screen as the list holds it: its picture path needs the
        // exact bytes, which a caption's text may not keep.
        std::string current;
        std::vector<std::string> missed; // not right at the first try: each name once, as asked
    };

    // The question `round` shows was not right at the first try.
    static void Miss(Round& round);
    // A new question `name` in `round`; the one it replaces counts as missed if it went unanswered.
    static void CountQuestion(Round& round, const std::string& name);
    // How many more questions Next asks in the run before its guard stops it.
    int QuestionsLeft() const;
    void FinishRun();
    void FinishPractice();

    QuizState& m_quiz;

    Round m_run;
    bool m_runAlphabetic = false; // the run has asked a question in the list's order
    bool m_runRandom = false;     // ... and in the random order
    // The shared counter after the run's last question, and the orders made when it began: a
    // counter set back, or a new order, means that another window's Start began a new run.
    int m_runCount = 0;
    int m_runOrders = 0;
    std::optional<Result> m_lastRun;

    std::vector<std::string> m_toPractise;
    // A practice round: its own order of the flags (empty when no round is on), its number since
    // the run ended, its own count, and the shared counter as it found it.
    std::vector<std::string> m_practiceNames;
    int m_practiceNumber = 0;
    Round m_practice;
    int m_practiceCount = 0;

    // The question on screen, and whether its right answer has been selected.
    std::string m_onScreen;
    bool m_onScreenFound = false;
};

} // namespace vexlore
