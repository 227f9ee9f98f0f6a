#include "platform/desktop_services.h"

#include <cstdio>
#include <cstdlib>

namespace vexlore {

void DesktopServices::End(int status)
{
    // The program writes nothing, so there is nothing to save; ending here rather than
    // returning to the event loop keeps any further handler from running on a window
    // whose handler failed half-way.
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace vexlore
