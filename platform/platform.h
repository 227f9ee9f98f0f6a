#pragma once

#include "platform/file_check.h"
#include "platform/link_opener.h"
#include "platform/message_boxes.h"
#include "platform/program_end.h"
#include "platform/program_launcher.h"
#include "platform/registry.h"

namespace vexlore {

// The operating-system services the windows use. The program passes the real ones;
// tests pass recording fakes.
struct Platform {
    MessageBoxes& messages;
    ProgramEnd& programEnd;
    LinkOpener& links;
    Registry& registry;
    ProgramLauncher& programs;
    FileCheck& files;
};

} // namespace vexlore
