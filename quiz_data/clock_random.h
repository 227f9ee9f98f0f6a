#pragma once

#include "quiz_data/random_source.h"

#include <cstdint>
#include <random>

namespace vexlore {

// The real generator: a Mersenne twister seeded from a high-resolution clock.
class ClockRandom : public RandomSource {
public:
    ClockRandom();

    void SeedFromClock() override;
    float Next() override;

private:
    std::mt19937 m_engine;
    std::uint64_t m_seedings = 0;
};

} // namespace vexlore
