#include "platform/desktop_services.h"

namespace vexlore {

std::optional<QString> DesktopServices::ViewerPath()
{
    // A page sees nothing of the computer it runs on, and could start nothing there.
    return std::nullopt;
}

} // namespace vexlore
