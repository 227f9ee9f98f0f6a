#pragma once

#include "quiz_data/random_source.h"

#include <span>

namespace vexlore {

// Fills slots[0..n-1] with a random order of 0..n-1, n = slots.size(), by scan and drop:
// the first draw goes into slot 0; each further draw v = floor(r * n) is dropped when a filled
// slot already holds it, and otherwise goes into the lowest free slot; this repeats until the
// last slot is filled. Draws as many values from `random` as that takes; never seeds it.
// Slots beyond the span are not touched.
void Shuffle(RandomSource& random, std::span<int> slots);

} // namespace vexlore
