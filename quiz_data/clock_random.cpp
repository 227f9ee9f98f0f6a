#include "quiz_data/clock_random.h"

#include <atomic>
#include <chrono>

namespace vexlore {

namespace {

// Counts the seedings of every generator in the program, so that two generators seeded within
// one clock tick still start differently.
std::atomic<std::uint64_t> g_seedings{0};

} // namespace

ClockRandom::ClockRandom()
{
    SeedFromClock();
}

void ClockRandom::SeedFromClock()
{
    const auto ticks = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    m_seedings = ++g_seedings;
    std::seed_seq seed{
        static_cast<std::uint32_t>(ticks),
        static_cast<std::uint32_t>(ticks >> 32),
        static_cast<std::uint32_t>(m_seedings),
        static_cast<std::uint32_t>(m_seedings >> 32),
    };
    m_engine.seed(seed);
}

float ClockRandom::Next()
{
    // 24 bits fill a float's mantissa exactly, so the result stays below 1; the standard
    // float distributions may round up to 1.
    const auto bits = static_cast<std::uint32_t>(m_engine()) >> 8;
    return static_cast<float>(bits) * 0x1p-24f;
}

} // namespace vexlore
