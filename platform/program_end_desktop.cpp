#include "platform/desktop_services.h"

#include <cstdio>
#include <cstdlib>

namespace vexlore {

void DesktopServices::End(int status)
{
    // Ends at once, whatever windows are open: the program writes nothing but the results a pupil
    // saves, each written whole at once, so there is nothing to save or to close first. After a
    // failure this runs once the failure's box is closed; while the box was up no handler could
    // run on the window that failed, because the box is application-modal
    // (platform/handler_connection.h), not because of how the program ends.
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace vexlore
