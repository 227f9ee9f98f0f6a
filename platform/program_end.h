#pragma once

namespace vexlore {

// Ends the program after a failure.
class ProgramEnd {
public:
    virtual ~ProgramEnd() = default;

    // Ends the program with the exit status `status`. The real one does not return.
    virtual void End(int status) = 0;
};

} // namespace vexlore
