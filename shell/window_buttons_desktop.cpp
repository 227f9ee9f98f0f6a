#include "shell/window_buttons.h"

namespace vexlore {

Qt::WindowFlags FrameWindowFlags(Qt::WindowFlags standard)
{
    return standard;
}

Qt::WindowFlags ControlBoxWindowFlags()
{
    // Without hints of its own, QMdiSubWindow gives a child the title bar, the system menu and
    // the minimise, maximise and close buttons.
    return Qt::SubWindow;
}

} // namespace vexlore
