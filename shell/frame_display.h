#pragma once

class QWidget;

namespace vexlore {

// Shows the program's frame filling the screen, maximised, and keeps it so: on the desktop as the
// window manager maximises it (frame_display_desktop.cpp); in a browser filling the page and
// following its size (frame_display_web.cpp).
void ShowFrame(QWidget& frame);

} // namespace vexlore
