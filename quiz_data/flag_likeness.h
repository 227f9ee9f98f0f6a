#pragma once

#include <string>

namespace vexlore {

// How alike the flags of the list look, by name: what a practice question uses to put the flags
// most like its own beside it. The measure is the pictures', never a province's.
class FlagLikeness {
public:
    virtual ~FlagLikeness() = default;

    // How far apart the flags of `a` and `b` look: 0 for the same picture, more for flags less
    // alike; the same either way round. May throw Failure when a picture cannot be read.
    virtual double Distance(const std::string& a, const std::string& b) const = 0;
};

} // namespace vexlore
