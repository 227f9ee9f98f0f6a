#pragma once

namespace vexlore {

// The program's one uniform pseudo-random generator, seeded from the clock.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // Seeds the generator from the clock. Two seedings never give the same sequence,
    // however close together they are.
    virtual void SeedFromClock() = 0;

    // Returns the next value r, 0 <= r < 1.
    virtual float Next() = 0;
};

} // namespace vexlore
