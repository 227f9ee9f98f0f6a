#pragma once

#include <string>
#include <variant>

namespace vexlore {

class QuizState;

// Learn 1's rules: a run of the thirteen flags, in list order or in the random order made at
// each Start, on the shared counters.
class FlashCardCore {
public:
    // The flag Next shows: its name, and its place in the run of thirteen (1 for the first), as
    // the shared counter of the mode has it.
    struct Card {
        std::string name;
        int place = 0;
    };

    // Next's guard, by the counter that stopped it: each has a box of its own.
    enum class Guard {
        RunEnded,       // the alphabetic counter is at the end
        RandomRunEnded, // the random counter is at the end
    };

    // Works on the shared state `quiz`, which the other exercises move too.
    explicit FlashCardCore(QuizState& quiz);

    // The window's load: seeds the generator and reads the list. Throws the list's Failure.
    void Load();

    // Start: a new random order, and both counters before the first flag.
    void Start();

    // Next in the mode `alphabetic` (else random): moves that mode's counter on and returns the
    // flag it reaches. Whichever mode is selected, a counter at or past the list's end stops it
    // (the random one first), and nothing moves.
    std::variant<Card, Guard> Next(bool alphabetic);

private:
    QuizState& m_quiz;
};

} // namespace vexlore
