#pragma once

#include "quiz_data/run_watch.h"

#include <array>
#include <optional>
#include <string>
#include <variant>

namespace vexlore {

class QuizState;

// Learn 2's rules: pages of four flags on the shared counters, the pairs picked, and the wrong
// pairs counted on a page and in a run.
class MatchingCore {
public:
    static constexpr int SlotsPerPage = 4;
    // A run is three pages of four: a counter at or past this has shown them.
    static constexpr int RunEnd = 12;
    static constexpr int RunPages = RunEnd / SlotsPerPage;

    // A page: the flag of each slot, the name button that carries each slot's name, and its
    // place among the run's pages (1 for the first).
    struct Page {
        std::array<std::string, SlotsPerPage> names;
        std::array<int, SlotsPerPage> nameButtons{};
        int place = 0;
    };

    // Next's guard, by the counter that stopped it: the alphabetic one (in either mode, or an
    // alphabetic page that would read past the list), or the random one.
    enum class Guard { RunEnded, RandomRunEnded };

    // What a pick led to.
    struct Pick {
        enum class Kind {
            Nothing,  // no pair, or a pair that counts nothing
            WrongTry, // a wrong pair, counted
            Match,    // a flag and its own name
        };
        Kind kind = Kind::Nothing;
        int flag = 0; // the picks that made it
        int name = 0;
    };

    // Works on the shared state `quiz`, which the other exercises move too.
    explicit MatchingCore(QuizState& quiz);

    // The window's load: reads the list. Throws the list's Failure.
    void Load();

    // Start: a new run from the beginning of the list, in a new order with new places for the
    // names, nothing picked, no page and no wrong try.
    void Start();

    // Next in the mode `alphabetic` (else random): takes both picks back, and returns the page
    // from that mode's counter, moving it on by four, or the guard that stops it (nothing moves).
    // A page after another window's Start begins a new run's count of wrong tries.
    std::variant<Page, Guard> Next(bool alphabetic);

    // A pick of the flag in slot `slot`, or of the name button `button` (0 to 3, or
    // QuizState::NoPick), paired with the other pick as it stands. On a page, a flag and its own
    // name are a match; any other pair of a flag and a name both still to match is a wrong try,
    // once: the same pair tried again on the page counts nothing.
    Pick PickFlag(int slot);
    Pick PickName(int button);

    // The pair of a match, taken away once the window has written it. Returns whether that ends
    // the run: the page's last pair, with no page left in its mode.
    bool TakeAway(int flag, int name);

    // The wrong tries on the page on screen; and in the run since this window's Start or its
    // first page after another window's, nothing while no page has been shown since its Start.
    int WrongTries() const { return m_wrongTries; }
    std::optional<int> RunWrongTries() const;

private:
    Pick Match();
    // How many more pages Next shows in the mode before one of its guards stops it.
    int PagesLeft(bool alphabetic) const;

    QuizState& m_quiz;
    RunWatch m_watch;
    // The page on screen: its names by slot, the captions by name button, which of both are
    // matched, and its mode.
    std::array<std::string, SlotsPerPage> m_names;
    std::array<std::string, SlotsPerPage> m_captions;
    std::array<bool, SlotsPerPage> m_flagMatched{};
    std::array<bool, SlotsPerPage> m_nameMatched{};
    // The wrong pairs tried on the page, by flag slot and name button.
    std::array<std::array<bool, SlotsPerPage>, SlotsPerPage> m_tried{};
    bool m_pageAlphabetic = true;
    bool m_paged = false; // a page has been shown since this window's Start
    int m_wrongTries = 0;
    int m_runWrongTries = 0;
};

} // namespace vexlore
