#pragma once

#include <QtCore/qnamespace.h>

namespace vexlore {

// The window buttons of the frame and of the child windows that have a control box (Help and the
// three exercises), as this system shows them. On the desktop they are the platform's own
// (window_buttons_desktop.cpp). In a browser the frame fills the page and no button may restore,
// minimise or close it: restored, it shrinks into a corner of the page, and closed, it ends a
// pupil's work without a word. Nor may a button restore or minimise a child, which would leave it
// small or gone with no desktop to take it back from (window_buttons_web.cpp).

// The frame's window flags, given `standard`, the flags Qt gives a top-level window of its own
// accord.
Qt::WindowFlags FrameWindowFlags(Qt::WindowFlags standard);

// The window flags of a child window with a control box, which QMdiSubWindow completes.
Qt::WindowFlags ControlBoxWindowFlags();

} // namespace vexlore
