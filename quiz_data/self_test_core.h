#pragma once

#include "quiz_data/question_direction.h"
#include "quiz_data/run_watch.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vexlore {

class FlagLikeness;
class QuizState;

// Self Test's rules: its questions on the shared counter, the count of a run and of each practice
// round after it, the orders the run used, the last run's result, the flags still to practise,
// and the question on screen.
//
// A run asks each flag once, on the shared counter, and another window's Start begins a new one
// (RunWatch). A practice round asks the flags still missed, each once, in an order of its own,
// and never moves the shared counters or orders; it belongs to the run, and so ends, as the offer
// of one does, when another window's Start begins a new run.
//
// A question asks in one of two directions: the flag shown and its name chosen, or the name shown
// and its flag chosen. A practice question puts beside its flag, as its wrong answers, first the
// flags the pupil took for it in the run and its rounds, then the flags that look most like it,
// then others at random.
class SelfTestCore {
public:
    static constexpr int Answers = 4;

    // The order of a run's questions: Mixed when it asked in both.
    enum class Order { Alphabetic, Random, Mixed };

    // Questions asked, and those of them whose first answer was the right one.
    struct Count {
        int asked = 0;
        int right = 0;
    };

    // The directions a run or a round asked in: one, or none when it asked in both.
    using Direction = std::optional<QuestionDirection>;

    struct Result {
        Order order = Order::Random;
        Direction direction = QuestionDirection::NameTheFlag;
        Count count;
    };

    // The score line of a run or a practice round: its order (a run's only), its direction, its
    // count, and its questions in all.
    struct Score {
        std::optional<Order> order;
        Direction direction = QuestionDirection::NameTheFlag;
        Count count;
        int questions = 0;
    };

    // A question on screen: the flag's name as the list holds it (the right answer), the direction
    // it asks in, the answers by place from the top (names, whose flags a question that finds the
    // flag shows), and the question it replaced when that one went without its right answer.
    struct Question {
        std::string name;
        QuestionDirection direction = QuestionDirection::NameTheFlag;
        std::array<std::string, Answers> captions;
        std::optional<std::string> before;
        Score score;
    };

    // What a Next left behind before its question or guard.
    enum class Left {
        Nothing,
        Round, // the practice round, as another window's Start began a new run: Next went on as a run's
        Run,   // the run before the question's: finished, or begun anew by another window's Start
    };

    // What Next led to: a question, or the guard (nothing), of the run or of a practice round.
    struct Step {
        Left left = Left::Nothing;
        bool practice = false;
        std::optional<Question> question;
    };

    // What an answer led to.
    enum class Counted {
        No,             // not the first answer of a question still counted: nothing changed
        RunGoesOn,      // the first answer of a run's question
        RunEnded,       // ... of the run's last question: the run is finished
        PracticeGoesOn, // the first answer of a practice question
        PracticeEnded,  // ... of the round's last question: the round is finished
    };

    // How many of a practice question's wrong answers may be the flags that look most like its own.
    static constexpr int LookAlikes = 2;

    // Works on the shared state `quiz`, which the other exercises move too, and draws from its
    // generator; `likeness` says how alike the list's flags look. Starts with no run, no round and
    // no question on screen.
    SelfTestCore(QuizState& quiz, const FlagLikeness& likeness);

    // The window's load: a new answer order, and the list read. Throws the list's Failure.
    void Load();

    // Start, once its message is closed: new orders, the counters before the first flag, and the
    // run left (LeaveRun) with no question on screen.
    void Start();

    // Next in `order` (Alphabetic or Random), a run's question asked in `direction`. During a
    // practice round: the round's next question, asked in the direction its flag was asked in the
    // run, or its guard once every flag of the round has been asked; but after another window's Start
    // the run is left and Next goes on as a run's. Otherwise the guard
    // once the counter is at or past the list's end, where nothing moves; or the counter moved on
    // and the flag there asked, in list order or in the random order, the run counted (a question
    // after a finished run, or after another window's Start, leaves the run for a new one). The
    // question before, if still without its first answer, counts as missed.
    Step Next(Order order, QuestionDirection direction);

    // Whether the answer at `place` is the question's right one.
    bool Verdict(int place) const;

    // The answer at `place` selected: Verdict(place). A wrong one is noted as a flag the pupil
    // took for the question's, which the practice rounds of this run put beside it, the first
    // taken first. Counts nothing: CountAnswer does, once the verdict is closed.
    bool Choose(int place);

    // The flags the pupil took for the flag of `name` in this run and its rounds, the first taken
    // first.
    std::vector<std::string> ConfusionsOf(const std::string& name) const;

    // An answer to the question on screen, `right` or not, once its verdict is closed. The first
    // answer of a question counts; when it is the last question of the run (the shared counter at
    // the list's end) or of the practice round, that ends. A run's first answer forgets the last
    // run's result. Later answers count nothing, but a right one still marks the question's right
    // answer as found.
    Counted CountAnswer(bool right);

    // Ends the run at Next's guard, when it has questions and no result yet: its last question,
    // if still without its first answer, counts as missed, and its misses become the flags to
    // practise. Returns whether it ended the run.
    bool EndRun();

    // Practise Missed pressed: whether a round of the flags to practise may begin. After another
    // window's Start it may not: the run is left (LeaveRun), and nothing is offered any more.
    bool Practise();

    // Practise Missed, once its message is closed: a new practice round of the flags to practise,
    // in a random order; no question on screen. Only after Practise() said yes.
    void BeginPractice();

    // Ends the practice round at Next's guard, when it has no result yet: its last question, if
    // still without its first answer, counts as missed, and the flags it missed stay to practise,
    // in the run's order. Returns whether it ended the round. Only while Practising().
    bool EndPractice();

    // A practice round is on: from Practise Missed until the run is left.
    bool Practising() const { return !m_practiceNames.empty(); }

    // The run's order and count.
    Result Run() const;
    Score RunScore() const;
    // The result of the last finished run, from when the run after it began until that run's
    // first answer.
    const std::optional<Result>& LastRun() const { return m_lastRun; }

    // The flags the next practice round asks, in the run's order: those the finished run missed,
    // then those still missed after each round.
    const std::vector<std::string>& ToPractise() const { return m_toPractise; }
    // The flags a list of them shows: ToPractise(), but none while a practice round asks them,
    // when the list would stand beside the very question it answers.
    std::vector<std::string> Listed() const;
    // The practice round's number since the run ended (1 for the first), and its count.
    int PracticeNumber() const { return m_practiceNumber; }
    Count Practice() const { return {m_practice.shown, m_practice.right}; }
    Score PracticeScore() const;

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

    // Leaves the run for a new one: a finished run's result becomes the last run's; the run's
    // count and orders, its flags to practise and any practice round go.
    void LeaveRun();
    // The run's question at the counter Next has just moved on, asked in `order` and `direction`,
    // counted; a run finished or `startedElsewhere` is left first. Returns whether it was.
    bool CountRunQuestion(const std::string& name, Order order, QuestionDirection direction, bool startedElsewhere);
    // Next's question of the run, or nothing at its guard; `left` says whether the run before it
    // was left.
    std::optional<Question> AskRunQuestion(Order order, QuestionDirection direction, bool& left);
    // Next's question of the practice round, or nothing once every flag of it has been asked.
    std::optional<Question> AskPracticeQuestion();
    // A practice question's three wrong answers for the flag of `name`, in order: its confusions,
    // then up to LookAlikes of the flags most like it, then `others` (the list's other names in
    // the order drawn for this question).
    std::vector<std::string> PracticeWrongAnswers(const std::string& name, const std::vector<std::string>& others) const;
    // The direction of the flags of a round: one, or none when they were asked in both.
    Direction PracticeDirection() const;
    // A new question `name` on screen, its right answer not found yet. Returns the name of the
    // question it replaces when that one went without its right answer.
    std::optional<std::string> PutOnScreen(const std::string& name);
    // The question `round` shows was not right at the first try.
    static void Miss(Round& round);
    // A new question `name` in `round`; the one it replaces counts as missed if it went unanswered.
    static void CountQuestion(Round& round, const std::string& name);
    // How many more questions Next asks in the run before its guard stops it.
    int QuestionsLeft() const;
    int PracticeQuestions() const { return static_cast<int>(m_practiceNames.size()); }
    void FinishRun();
    void FinishPractice();

    QuizState& m_quiz;
    const FlagLikeness& m_likeness;

    Round m_run;
    bool m_runAlphabetic = false; // the run has asked a question in the list's order
    bool m_runRandom = false;     // ... and in the random order
    bool m_runNamed = false;      // the run has asked a question that names the flag
    bool m_runFound = false;      // ... and one that finds it
    // The direction each flag of the run was asked in, the last time it was.
    std::map<std::string, QuestionDirection> m_askedAs;
    // For each flag of the run, the flags the pupil took for it, the first taken first.
    std::map<std::string, std::vector<std::string>> m_confusions;
    // Notes the shared state after the run's last question, for another window's Start.
    RunWatch m_watch;
    std::optional<Result> m_lastRun;

    std::vector<std::string> m_toPractise;
    // A practice round: its own order of the flags (empty when no round is on), its number since
    // the run ended, and its own count.
    std::vector<std::string> m_practiceNames;
    int m_practiceNumber = 0;
    Round m_practice;

    // The question on screen, and whether its right answer has been selected.
    std::string m_onScreen;
    bool m_onScreenFound = false;
    // The last question asked and its answers, which stay on screen until the next one.
    std::string m_asked;
    QuestionDirection m_askedDirection = QuestionDirection::NameTheFlag;
    std::array<std::string, Answers> m_captions;
};

} // namespace vexlore
