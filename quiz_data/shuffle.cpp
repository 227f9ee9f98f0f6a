#include "quiz_data/shuffle.h"

#include <algorithm>

namespace vexlore {

namespace {

constexpr int FreeSlot = -1;

int Draw(RandomSource& random, int n)
{
    // In double, r * n is exact for any float r, so a draw below 1 stays below n. The bounds
    // only guard against a source that breaks its range.
    const double scaled = static_cast<double>(random.Next()) * n;
    if (!(scaled < n))
        return n - 1;
    if (scaled < 0)
        return 0;
    return static_cast<int>(scaled);
}

} // namespace

void Shuffle(RandomSource& random, std::span<int> slots)
{
    if (slots.empty())
        return;
    const int n = static_cast<int>(slots.size());
    std::fill(slots.begin(), slots.end(), FreeSlot);

    slots[0] = Draw(random, n);
    while (slots.back() == FreeSlot) {
        const int value = Draw(random, n);
        for (int& slot : slots) {
            if (slot == value)
                break;
            if (slot == FreeSlot) {
                slot = value;
                break;
            }
        }
    }
}

} // namespace vexlore
