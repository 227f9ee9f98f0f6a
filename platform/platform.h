#pragma once

#include "platform/message_boxes.h"
#include "platform/program_end.h"

namespace vexlore {

// The operating-system services the windows use. The program passes the real ones;
// tests pass recording fakes.
struct Platform {
    MessageBoxes& messages;
    ProgramEnd& programEnd;
};

} // namespace vexlore
