#include "shell/frame_display.h"

#include <QWidget>

namespace vexlore {

void ShowFrame(QWidget& frame)
{
    frame.showMaximized();
}

} // namespace vexlore
