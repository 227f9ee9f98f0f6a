#include "platform/desktop_services.h"
#include "platform/spoken_changes.h"

namespace vexlore {

std::unique_ptr<SpokenChanges> DesktopServices::MakeSpokenChanges()
{
    // Qt 6.4 has no announcement of its own on the desktop: the focused control's description.
    return std::make_unique<SpokenChanges>(SpokenChanges::Speak{});
}

} // namespace vexlore
