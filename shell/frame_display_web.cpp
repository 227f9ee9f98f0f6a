#include "shell/frame_display.h"

#include <QMetaObject>
#include <QScreen>
#include <QWidget>

namespace vexlore {

void ShowFrame(QWidget& frame)
{
    frame.showMaximized();
    // Qt's browser platform gives a maximised window the page's whole height below its title bar,
    // so that the bottom of every window would lie past the page's edge: the frame is kept to the
    // page, title bar included, whenever the page's size changes, once Qt has placed it.
    const auto fit = [&frame] {
        const QRect page = frame.screen()->availableGeometry();
        const int titleBar = frame.geometry().top() - frame.frameGeometry().top();
        const QRect client = page.adjusted(0, titleBar, 0, 0);
        if (frame.geometry() != client)
            frame.setGeometry(client);
    };
    QObject::connect(frame.screen(), &QScreen::availableGeometryChanged, &frame, fit, Qt::QueuedConnection);
    QMetaObject::invokeMethod(&frame, fit, Qt::QueuedConnection);
    // It also draws the title bar only when the frame is drawn again, which a new title alone does
    // not ask for: after a window closes the frame went on showing "MDIForm1" above the welcome
    // window, the title it had for a moment.
    QObject::connect(&frame, &QWidget::windowTitleChanged, &frame, [&frame] { frame.update(); });
}

} // namespace vexlore
