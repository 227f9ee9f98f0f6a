#include "shell/window_buttons.h"

#include <QAction>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

namespace {

// The commands a window's system menu offers, without their access keys.
QStringList VisibleCommands(const QMenu& menu)
{
    QStringList commands;
    for (const QAction* action : menu.actions())
        if (action->isVisible() && !action->isSeparator())
            commands << action->text().remove(QLatin1Char('&'));
    return commands;
}

} // namespace

// The browser's window buttons (shell/window_buttons_web.cpp), tried on the desktop's widgets:
// a child window's buttons are QMdiSubWindow's own, the same in a browser. What the browser's
// platform draws on the frame from its flags, tests/web/browser_test.py checks in a browser.
class TestBrowserWindowButtons : public QObject {
    Q_OBJECT

private slots:
    // Qt's browser platform draws a close button for the system menu's hint and a restore
    // button for the maximise hint; the title stays.
    void frameKeepsItsTitleWithoutButtons()
    {
        QMainWindow frame;
        frame.setWindowFlags(vexlore::FrameWindowFlags(frame.windowFlags()));
        frame.winId();

        const Qt::WindowFlags flags = frame.windowHandle()->flags();
        QVERIFY(frame.isWindow());
        QVERIFY(flags & Qt::WindowTitleHint);
        QCOMPARE(flags & (Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
                 Qt::WindowFlags());
    }

    // A maximised window with a control box offers to close, and neither to restore nor to
    // minimise, in the menu bar's corner or in its system menu.
    void maximisedChildOffersOnlyToClose()
    {
        QMainWindow frame;
        auto* area = new QMdiArea;
        frame.setCentralWidget(area);
        frame.menuBar()->addAction(QStringLiteral("Exit"));
        auto* child = new QMdiSubWindow(nullptr, vexlore::ControlBoxWindowFlags());
        child->setAttribute(Qt::WA_DeleteOnClose);
        child->setWidget(new QWidget);
        area->addSubWindow(child);
        frame.resize(640, 480);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        child->showMaximized();
        QTRY_VERIFY(child->isMaximized());

        const QStringList commands = VisibleCommands(*child->systemMenu());
        QVERIFY2(commands.contains(QStringLiteral("Close")), qPrintable(commands.join(", ")));
        for (const char* command : {"Restore", "Minimize", "Maximize"})
            QVERIFY2(!commands.contains(QLatin1String(command)), qPrintable(commands.join(", ")));

        // On the desktop the middle of the corner is the restore button.
        QWidget* corner = frame.menuBar()->cornerWidget(Qt::TopRightCorner);
        QVERIFY(corner && corner->isVisible());
        QTest::mouseClick(corner, Qt::LeftButton, {}, corner->rect().center());
        QTRY_VERIFY(area->subWindowList().isEmpty());
    }
};

QTEST_MAIN(TestBrowserWindowButtons)
#include "test_browser_window_buttons.moc"
