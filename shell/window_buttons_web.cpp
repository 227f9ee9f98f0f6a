#include "shell/window_buttons.h"

namespace vexlore {

Qt::WindowFlags FrameWindowFlags(Qt::WindowFlags standard)
{
    // Qt's browser platform draws a title bar with the frame's title and, for its system menu and
    // maximise hints, the close and restore buttons: the title stays, the buttons go. A maximised
    // window there is neither moved nor resized, so the frame keeps the page's size.
    return (standard & Qt::WindowType_Mask) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
}

Qt::WindowFlags ControlBoxWindowFlags()
{
    // The system menu's hint keeps the close button; without the minimise and maximise hints,
    // neither the menu bar's corner nor the system menu offers to restore or minimise the window.
    return Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
           | Qt::WindowCloseButtonHint;
}

} // namespace vexlore
