#include "shell/frame_display.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vexlore {

void ShowFrame(QWidget& frame)
{
    // Shown at the screen's size already, so that its windows are first laid out, and drawn, for
    // the room they will have rather than for the small frame the window manager then maximises.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        frame.setGeometry(screen->availableGeometry());
    frame.showMaximized();
}

} // namespace vexlore
