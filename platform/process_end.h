#pragma once

#include "platform/program_end.h"

namespace vexlore {

// Ends the process at once.
class ProcessEnd : public ProgramEnd {
public:
    [[noreturn]] void End(int status) override;
};

} // namespace vexlore
