#pragma once

#include "app_fixture.h"

#include "files/file_lookup.h"
#include "quiz_data/clock_random.h"
#include "quiz_data/flag_likeness.h"
#include "quiz_data/quiz_state.h"

#include <cstddef>
#include <map>
#include <string>
#include <utility>

// The shared quiz state for the tests of the exercises' cores, without a window: the program's
// generator, and the default list read from the default data, as a window's load reads it.
struct CoreQuiz {
    CoreQuiz() { quiz.ReadProvinceList("/Provinces.txt"); }

    // The name at list position `position`, and at slot `slot` of the random order.
    const std::string& Name(int position) const { return quiz.ProvinceNames.at(static_cast<std::size_t>(position)); }
    const std::string& RandomName(int slot) const
    {
        return Name(quiz.RandomOrder.at(static_cast<std::size_t>(slot)));
    }

    AppFixture app;
    vexlore::ClockRandom random;
    vexlore::QuizState quiz{app.Folder(), vexlore::AsciiCaseKey, "", random};
};

// Flags alike as a table says: the pairs it holds at their distance, every other pair far apart.
class TableLikeness : public vexlore::FlagLikeness {
public:
    TableLikeness() = default;
    explicit TableLikeness(std::map<std::pair<std::string, std::string>, double> near) : m_near(std::move(near)) {}

    double Distance(const std::string& a, const std::string& b) const override
    {
        if (a == b)
            return 0;
        for (const auto& key : {std::pair(a, b), std::pair(b, a)}) {
            if (const auto found = m_near.find(key); found != m_near.end())
                return found->second;
        }
        return 1;
    }

private:
    std::map<std::pair<std::string, std::string>, double> m_near;
};
