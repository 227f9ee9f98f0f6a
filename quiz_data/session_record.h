#pragma once

#include "quiz_data/question_direction.h"
#include "quiz_data/self_test_core.h"

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace vexlore {

// What Self Test has done in this session, kept for as long as the program runs: the pupil's
// name and every run and practice round that ended, in the order they ended. Nothing of it is
// written anywhere unless the pupil saves it.
class SessionRecord {
public:
    // A run or a practice round that ended: when, how it asked, its count, and the flags not
    // right at the first try, as the list holds their names, in the order they were asked.
    struct Entry {
        std::chrono::sys_seconds ended{};
        int practiceRound = 0; // 0 for a run; the round's number since its run ended
        SelfTestCore::Order order = SelfTestCore::Order::Random;
        SelfTestCore::Direction direction = QuestionDirection::NameTheFlag; // none: both ways
        SelfTestCore::Count count;
        std::vector<std::string> missed;
    };

    // Adds `entry` after those before it.
    void Add(Entry entry) { m_entries.push_back(std::move(entry)); }
    const std::vector<Entry>& Entries() const { return m_entries; }

    // The pupil's name as typed, empty until one is typed.
    const std::string& PupilName() const { return m_pupilName; }
    void SetPupilName(std::string name) { m_pupilName = std::move(name); }

private:
    std::vector<Entry> m_entries;
    std::string m_pupilName;
};

} // namespace vexlore
