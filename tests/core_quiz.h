#pragma once

#include "app_fixture.h"

#include "files/file_lookup.h"
#include "quiz_data/clock_random.h"
#include "quiz_data/quiz_state.h"

#include <cstddef>
#include <string>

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
