#include "form_driver.h"

#include "platform/failure_report.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <functional>

using vexlore::MDIForm1;

Q_DECLARE_METATYPE(MDIForm1::Child)

// What a row changes in the program's data before it starts.
using DataChange = std::function<void(AppFixture&)>;
Q_DECLARE_METATYPE(DataChange)

namespace {

// One thing the user does, and what the frame shows afterwards.
struct Step {
    QString action;    // a menu command, a key, a window button, or a click on a window
    QString active;    // the form of the active window afterwards
    QString title;     // the main window's title afterwards
    bool ownMenu;      // the menu bar holds the active window's own "Exit", not the six commands
    bool buttons;      // the active window's buttons stand in the menu bar (else no window's do)
};

// Counts, while it is installed, the events that would show a frame that does not settle:
// title changes, menu bar changes, and sub-windows moved or resized.
class UpdateCounter : public QObject {
public:
    UpdateCounter() { qApp->installEventFilter(this); }
    ~UpdateCounter() override { qApp->removeEventFilter(this); }

    QStringList seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::WindowTitleChange:
            if (qobject_cast<MDIForm1*>(watched))
                seen << QStringLiteral("title");
            break;
        case QEvent::ActionAdded:
        case QEvent::ActionRemoved:
            if (qobject_cast<QMenuBar*>(watched))
                seen << QStringLiteral("menu");
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (qobject_cast<QMdiSubWindow*>(watched))
                seen << QStringLiteral("layout of ") + watched->objectName();
            break;
        default:
            break;
        }
        return false;
    }
};

// Clicks one of the three buttons that a maximised window puts in the menu bar's corner:
// 0 minimise, 1 restore, 2 close.
void ClickCornerButton(QMenuBar& menuBar, int button)
{
    QWidget* buttons = menuBar.cornerWidget(Qt::TopRightCorner);
    QVERIFY(buttons && buttons->isVisible());
    const QPoint centre(buttons->width() * (2 * button + 1) / 6, buttons->height() / 2);
    QTest::mouseClick(buttons, Qt::LeftButton, {}, centre);
}

// Clicks the first point of the title bar of `target` that no other window covers.
void ClickVisiblePart(QMdiArea& area, QMdiSubWindow& target)
{
    for (int x = 4; x < target.width(); x += 8) {
        const QPoint point(x, 6);
        QWidget* hit = area.viewport()->childAt(target.mapTo(area.viewport(), point));
        if (hit == &target) {
            QTest::mouseClick(&target, Qt::LeftButton, {}, point);
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no visible part of ") + target.widget()->objectName()));
}

} // namespace

Q_DECLARE_METATYPE(QList<Step>)

// The frame, its menu and the rules every child window follows.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void startsWithWelcomeAndSixCommands()
    {
        AppFixture app;
        MainWindowDriver main(app.Folder());

        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Vexlore"));
        QCOMPARE(main.MenuCaptions(), MainCommands);
        QMdiSubWindow* welcome = main.window->Window(MDIForm1::Child::Welcome);
        QVERIFY(welcome);
        QCOMPARE(main.Current(), welcome);
        QCOMPARE(welcome->windowTitle(), QStringLiteral("Welcome"));
        QVERIFY(welcome->isMaximized());
        QTRY_COMPARE(main.window->windowTitle(), QStringLiteral("MDIForm1 - [Welcome]"));
        // No control box: neither a system menu nor a close button.
        QVERIFY(!(welcome->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(welcome->windowFlags() & Qt::WindowSystemMenuHint));
        QCOMPARE(main.window->findChild<QMdiArea*>()->subWindowList().size(), 1);
    }

    void childMenuStandsInForTheCommandsWhileActive_data()
    {
        QTest::addColumn<bool>("byCloseButton");
        QTest::newRow("Exit menu") << false;
        QTest::newRow("close button") << true;
    }

    void childMenuStandsInForTheCommandsWhileActive()
    {
        QFETCH(bool, byCloseButton);
        AppFixture app;
        MainWindowDriver main(app.Folder());

        main.Trigger("mnuField1");
        QMdiSubWindow* learn1 = main.window->Window(MDIForm1::Child::Learn1);
        QVERIFY(learn1);
        QCOMPARE(main.Current(), learn1);
        QVERIFY(learn1->isMaximized());
        QCOMPARE(main.MenuCaptions(), QStringList{"Exit"});
        QTRY_COMPARE(main.window->windowTitle(), QStringLiteral("MDIForm1 - [Form2]"));

        if (byCloseButton)
            learn1->close();
        else
            main.Trigger("xForm2");
        main.Settle();

        QVERIFY(!main.window->Window(MDIForm1::Child::Learn1));
        QMdiSubWindow* welcome = main.window->Window(MDIForm1::Child::Welcome);
        QCOMPARE(main.Current(), welcome);
        QVERIFY(welcome->isMaximized());
        QCOMPARE(main.MenuCaptions(), MainCommands);
        QTRY_COMPARE(main.window->windowTitle(), QStringLiteral("MDIForm1 - [Welcome]"));
        // The frame's commands survived being taken off the menu bar and put back.
        main.Trigger("mnuField1");
        QVERIFY(main.window->Window(MDIForm1::Child::Learn1));
    }

    void openingAnOpenWindowDoesNothing()
    {
        AppFixture app(AppFixture::Changed);
        MainWindowDriver main(app.Folder());
        main.Trigger("mnuField1");
        QMdiSubWindow* learn1 = main.window->Window(MDIForm1::Child::Learn1);
        const std::string firstName = main.window->Quiz().ProvinceNames[0];

        // Put the welcome window in front, change the list, and ask for Learn 1 again.
        QMdiSubWindow* welcome = main.window->Window(MDIForm1::Child::Welcome);
        main.window->findChild<QMdiArea*>()->setActiveSubWindow(welcome);
        main.Settle();
        app.WriteList(QByteArray("X\nX\nX\nX\nX\nX\nX\nX\nX\nX\nX\nX\nX\n"));
        main.Trigger("mnuField1");

        QCOMPARE(main.window->Window(MDIForm1::Child::Learn1), learn1);
        QCOMPARE(main.window->findChild<QMdiArea*>()->subWindowList().size(), 2);
        QCOMPARE(main.Current(), welcome);
        QCOMPARE(main.window->Quiz().ProvinceNames[0], firstName); // not loaded again
        QCOMPARE(main.MenuCaptions(), MainCommands);
    }

    // Each window, opened from its command: where it stands, the frame's title and menu while
    // it is active, and the window's own "Exit" (none for About, which has its "OK").
    void eachCommandOpensItsWindowOnce_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<MDIForm1::Child>("child");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("maximised");
        QTest::addColumn<QString>("ownExit");
        QTest::addColumn<int>("windowsOpen");
        QTest::newRow("Help") << "mnuHelp1" << MDIForm1::Child::Help
                              << "MDIForm1 - [Help 1 -- General Information]" << true << "mnuExit" << 2;
        QTest::newRow("Learn 1") << "mnuField1" << MDIForm1::Child::Learn1 << "MDIForm1 - [Form2]" << true << "xForm2"
                                 << 2;
        QTest::newRow("Learn 2") << "mnufield2" << MDIForm1::Child::Learn2 << "MDIForm1 - [Form1]" << true << "xform1"
                                 << 2;
        QTest::newRow("Self Test") << "xself" << MDIForm1::Child::SelfTest << "MDIForm1 - [Form3]" << true << "xform3"
                                   << 2;
        // About takes the welcome window's place, in its own size, under the frame's commands.
        QTest::newRow("About") << "mnuAbout" << MDIForm1::Child::About << "MDIForm1" << false << QString() << 1;
    }

    void eachCommandOpensItsWindowOnce()
    {
        QFETCH(QString, command);
        QFETCH(MDIForm1::Child, child);
        QFETCH(QString, title);
        QFETCH(bool, maximised);
        QFETCH(QString, ownExit);
        QFETCH(int, windowsOpen);
        AppFixture app;
        MainWindowDriver main(app.Folder());

        main.Trigger(qPrintable(command));
        QMdiSubWindow* opened = main.window->Window(child);
        QVERIFY(opened);
        QCOMPARE(main.Current(), opened);
        QCOMPARE(opened->isMaximized(), maximised);
        // A maximised window has the platform's window buttons; About has a fixed border.
        QCOMPARE(bool(opened->windowFlags() & Qt::CustomizeWindowHint), !maximised);
        QTRY_COMPARE(main.window->windowTitle(), title);
        QCOMPARE(main.MenuCaptions(), ownExit.isEmpty() ? MainCommands : QStringList{"Exit"});

        // Style sheets cost start-up and every polish: fonts and colours are plain properties.
        QVERIFY(qApp->styleSheet().isEmpty());
        for (const QWidget* widget : main.window->findChildren<QWidget*>())
            QVERIFY2(widget->styleSheet().isEmpty(), qPrintable(widget->objectName()));

        main.Trigger(qPrintable(command));
        QCOMPARE(main.window->Window(child), opened);
        QCOMPARE(main.window->findChild<QMdiArea*>()->subWindowList().size(), windowsOpen);
        QVERIFY(main.fake.messages.shown.isEmpty());
        QVERIFY(main.fake.messages.failures.isEmpty());
        if (ownExit.isEmpty())
            return;

        // The menu bar's one command is the window's own "Exit", which closes it and brings the
        // welcome window and the frame's commands back.
        const QList<QAction*> menu = main.window->menuBar()->actions();
        QCOMPARE(menu.size(), 1);
        QCOMPARE(menu[0], opened->widget()->findChild<QAction*>(ownExit));
        menu[0]->trigger();
        main.Settle();
        QVERIFY(!main.window->Window(child));
        QCOMPARE(main.Current(), main.window->Window(MDIForm1::Child::Welcome));
        QVERIFY(main.Current()->isMaximized());
        QCOMPARE(main.MenuCaptions(), MainCommands);
        QTRY_COMPARE(main.window->windowTitle(), QStringLiteral("MDIForm1 - [Welcome]"));
    }

    // On the desktop the frame and every window with a control box keep the platform's window
    // buttons: a maximised window's stand in the menu bar, and restore or minimise it.
    void desktopKeepsThePlatformsWindowButtons_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<MDIForm1::Child>("child");
        QTest::newRow("Help") << "mnuHelp1" << MDIForm1::Child::Help;
        QTest::newRow("Learn 1") << "mnuField1" << MDIForm1::Child::Learn1;
        QTest::newRow("Learn 2") << "mnufield2" << MDIForm1::Child::Learn2;
        QTest::newRow("Self Test") << "xself" << MDIForm1::Child::SelfTest;
    }

    void desktopKeepsThePlatformsWindowButtons()
    {
        QFETCH(QString, command);
        QFETCH(MDIForm1::Child, child);
        AppFixture app;
        MainWindowDriver main(app.Folder());
        const Qt::WindowFlags frameButtons = Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                             | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
        QCOMPARE(main.window->windowFlags() & frameButtons, frameButtons);
        QVERIFY(!(main.window->windowFlags() & Qt::CustomizeWindowHint));

        main.Trigger(qPrintable(command));
        QMdiSubWindow* opened = main.window->Window(child);
        QVERIFY(opened->isMaximized());
        ClickCornerButton(*main.window->menuBar(), 1);
        main.Settle();
        QVERIFY(!opened->isMaximized() && !opened->isMinimized());

        opened->showMaximized();
        main.Settle();
        ClickCornerButton(*main.window->menuBar(), 0);
        main.Settle();
        QVERIFY(opened->isMinimized());
    }

    // "Exit" and the frame's own close button end the program through the platform, which in a
    // browser lets the page say so.
    void exitEndsTheProgramWithChildrenOpen_data()
    {
        QTest::addColumn<bool>("byCloseButton");
        QTest::newRow("Exit") << false;
        QTest::newRow("the frame's close button") << true;
    }

    void exitEndsTheProgramWithChildrenOpen()
    {
        QFETCH(bool, byCloseButton);
        AppFixture app;
        MainWindowDriver main(app.Folder());
        main.Trigger("mnuField1");
        if (byCloseButton)
            main.window->close();
        else
            main.Trigger("mnuExit");
        QVERIFY(!main.window->isVisible());
        QVERIFY(main.fake.messages.shown.isEmpty());
        QCOMPARE(main.fake.programEnd.statuses, QList<int>{vexlore::ProgramEnded});
    }

    // Whatever way the user moves between windows, the frame shows the active window's title,
    // menu and buttons, and stays still when the user does nothing.
    void switchingWindowsKeepsTheFrameInStep_data()
    {
        QTest::addColumn<QList<Step>>("steps");
        const QString welcome = QStringLiteral("MDIForm1 - [Welcome]");
        const QString plain = QStringLiteral("MDIForm1");
        const Step toWelcome{"Ctrl+Tab", "frmWelcome", welcome, false, false};

        // Ctrl+F4 closes a window with a control box, and leaves the welcome window, which has none.
        QTest::newRow("Ctrl+Tab to the welcome window and back, then Exit; Ctrl+F4")
            << QList<Step>{{"Learn 1", "Form2", "MDIForm1 - [Form2]", true, true},
                           toWelcome,
                           {"Ctrl+Tab", "Form2", "MDIForm1 - [Form2]", true, true},
                           {"Exit", "frmWelcome", welcome, false, false},
                           {"Learn 2", "Form1", "MDIForm1 - [Form1]", true, true},
                           {"Ctrl+F4", "frmWelcome", welcome, false, false},
                           {"Ctrl+F4", "frmWelcome", welcome, false, false}};
        // A quick Ctrl+Shift+Tab, like Ctrl+Tab, goes back to the window active before.
        QTest::newRow("Ctrl+Shift+Tab and the close button, three windows")
            << QList<Step>{{"Learn 2", "Form1", "MDIForm1 - [Form1]", true, true},
                           toWelcome,
                           {"Self Test", "Form3", "MDIForm1 - [Form3]", true, true},
                           {"Ctrl+Shift+Tab", "frmWelcome", welcome, false, false},
                           {"Ctrl+Shift+Tab", "Form3", "MDIForm1 - [Form3]", true, true},
                           {"close button", "frmWelcome", welcome, false, false},
                           {"Ctrl+Tab", "Form1", "MDIForm1 - [Form1]", true, true},
                           {"close button", "frmWelcome", welcome, false, false}};
        QTest::newRow("welcome window in front of a maximised Self Test, then minimise")
            << QList<Step>{{"Self Test", "Form3", "MDIForm1 - [Form3]", true, true},
                           toWelcome,
                           {"Ctrl+Tab", "Form3", "MDIForm1 - [Form3]", true, true},
                           {"minimise button", "Form3", plain, true, false},
                           {"Ctrl+Tab", "frmWelcome", plain, false, false},
                           {"Ctrl+Tab", "Form3", plain, true, false},
                           {"close", "frmWelcome", plain, false, false}};
        QTest::newRow("restore, click a visible window, maximise")
            << QList<Step>{{"Help", "frmHelp1", "MDIForm1 - [Help 1 -- General Information]", true, true},
                           {"restore button", "frmHelp1", plain, true, false},
                           {"click frmWelcome", "frmWelcome", plain, false, false},
                           {"Ctrl+Tab", "frmHelp1", plain, true, false},
                           {"maximise", "frmHelp1", "MDIForm1 - [Help 1 -- General Information]", true, true},
                           {"Exit", "frmWelcome", welcome, false, false}};
        QTest::newRow("About over an exercise, Ctrl+Tab between them, OK")
            << QList<Step>{{"Learn 1", "Form2", "MDIForm1 - [Form2]", true, true},
                           toWelcome,
                           {"About", "frmAbout", plain, false, false},
                           {"Ctrl+Tab", "Form2", plain, true, false},
                           {"maximise", "Form2", "MDIForm1 - [Form2]", true, true},
                           {"Ctrl+Tab", "frmAbout", plain, false, false},
                           {"OK", "frmWelcome", welcome, false, false},
                           {"Ctrl+Tab", "Form2", "MDIForm1 - [Form2]", true, true},
                           {"Exit", "frmWelcome", welcome, false, false}};
        QTest::newRow("closing in another order: the exercise under About first, then About")
            << QList<Step>{{"Self Test", "Form3", "MDIForm1 - [Form3]", true, true},
                           toWelcome,
                           {"About", "frmAbout", plain, false, false},
                           {"Learn 2", "Form1", "MDIForm1 - [Form1]", true, true},
                           {"Exit", "frmAbout", plain, false, false},
                           {"click Form3", "Form3", plain, true, false},
                           {"Exit", "frmAbout", plain, false, false},
                           {"OK", "frmWelcome", welcome, false, false}};
    }

    void switchingWindowsKeepsTheFrameInStep()
    {
        QFETCH(QList<Step>, steps);
        AppFixture app;
        MainWindowDriver main(app.Folder());
        auto* area = main.window->findChild<QMdiArea*>();
        QMenuBar* menuBar = main.window->menuBar();
        QSize aboutSize;

        for (const Step& step : steps) {
            const QByteArray where = "after \"" + step.action.toUtf8() + '"';
            QMdiSubWindow* current = main.Current();
            if (step.action == "Ctrl+Tab" || step.action == "Ctrl+Shift+Tab") {
                // Shift+Tab comes as Backtab from the keyboard.
                if (step.action == "Ctrl+Tab")
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
                else
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                                    Qt::ControlModifier | Qt::ShiftModifier);
            } else if (step.action == "Ctrl+F4") {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
            } else if (step.action.endsWith(" button")) {
                const QStringList buttons{"minimise button", "restore button", "close button"};
                ClickCornerButton(*menuBar, buttons.indexOf(step.action));
            } else if (step.action == "maximise") {
                current->showMaximized();
            } else if (step.action == "close") {
                current->close();
            } else if (step.action.startsWith("click ")) {
                const QString form = step.action.mid(6);
                for (QMdiSubWindow* subWindow : area->subWindowList())
                    if (subWindow->widget()->objectName() == form)
                        ClickVisiblePart(*area, *subWindow);
            } else if (step.action == "OK") {
                QTest::mouseClick(current->widget()->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
            } else {
                // A menu command: it must stand on the menu bar to be chosen.
                QAction* chosen = nullptr;
                for (QAction* action : menuBar->actions())
                    if (action->text() == step.action)
                        chosen = action;
                QVERIFY2(chosen, where.constData());
                chosen->trigger();
            }
            main.Settle();

            current = main.Current();
            QVERIFY2(current, where.constData());
            QCOMPARE(current->widget()->objectName(), step.active);
            QCOMPARE(main.window->windowTitle(), step.title);
            QCOMPARE(main.MenuCaptions(), step.ownMenu ? QStringList{"Exit"} : MainCommands);
            QWidget* right = menuBar->cornerWidget(Qt::TopRightCorner);
            QWidget* left = menuBar->cornerWidget(Qt::TopLeftCorner);
            if (step.buttons) {
                QVERIFY2(right && right->isVisible() && right == current->maximizedButtonsWidget(),
                         where.constData());
                QVERIFY2(left && left->isVisible() && left == current->maximizedSystemMenuIconWidget(),
                         where.constData());
            } else {
                QVERIFY2(!right || !right->isVisible(), where.constData());
                QVERIFY2(!left || !left->isVisible(), where.constData());
            }
            // The About window keeps its own size, maximised by nothing.
            if (QMdiSubWindow* about = main.window->Window(MDIForm1::Child::About)) {
                QVERIFY2(!about->isMaximized(), where.constData());
                if (aboutSize.isEmpty())
                    aboutSize = about->size();
                QCOMPARE(about->size(), aboutSize);
            }

            // Left alone, nothing changes any more. Writers that answer each other do so at once.
            UpdateCounter counter;
            QTest::qWait(100);
            QVERIFY2(counter.seen.isEmpty(), qPrintable(where + ": " + counter.seen.join(", ").toUtf8()));
        }
    }

    // A window restored from maximised comes back inside the visible area; where it cannot fit,
    // the area scrolls to reach the rest.
    void restoredWindowIsInsideTheAreaWithScrollBars_data()
    {
        QTest::addColumn<MDIForm1::Child>("child");
        QTest::newRow("Learn 1") << MDIForm1::Child::Learn1;
        QTest::newRow("Learn 2") << MDIForm1::Child::Learn2;
        QTest::newRow("Self Test") << MDIForm1::Child::SelfTest;
        QTest::newRow("Help") << MDIForm1::Child::Help;
    }

    void restoredWindowIsInsideTheAreaWithScrollBars()
    {
        QFETCH(MDIForm1::Child, child);
        AppFixture app;
        MainWindowDriver main(app.Folder());
        auto* area = main.window->findChild<QMdiArea*>();
        // Smaller than Learn 2 and the Self Test, larger than Learn 1 and the help window.
        main.window->showNormal();
        main.window->resize(640, 480);
        main.Settle();

        // Another window already in its normal place, where QMdiArea avoids putting the next.
        const MDIForm1::Child other = child == MDIForm1::Child::Help ? MDIForm1::Child::Learn1
                                                                      : MDIForm1::Child::Help;
        main.window->OpenWindow(other);
        main.window->Window(other)->showNormal();
        main.Settle();

        main.window->OpenWindow(child);
        QMdiSubWindow* opened = main.window->Window(child);
        QVERIFY(opened->isMaximized());
        opened->showNormal();
        main.Settle();

        const QRect visible = area->viewport()->rect();
        const QRect placed = opened->geometry();
        QCOMPARE(placed.size(), opened->widget()->size() + (placed.size() - opened->contentsRect().size()));
        if (placed.width() <= visible.width() && placed.height() <= visible.height()) {
            QVERIFY2(visible.contains(placed), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                             .arg(placed.x()).arg(placed.y())
                                                             .arg(placed.width()).arg(placed.height())));
        } else {
            QCOMPARE(placed.topLeft(), QPoint(0, 0));
            QCOMPARE(area->verticalScrollBar()->isVisible(), placed.height() > visible.height());
            QVERIFY(area->horizontalScrollBar()->isVisible() || area->verticalScrollBar()->isVisible());
        }
    }

    // A list that cannot be read fails the window's load, which never opens; a missing picture
    // fails the Next that shows it. Either way one message names the file, and the program ends.
    void failingLoadIsReportedAndEndsTheProgram_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<MDIForm1::Child>("child");
        QTest::addColumn<DataChange>("change");
        QTest::addColumn<QStringList>("presses"); // the buttons pressed once the window is open
        QTest::addColumn<QString>("named");       // the file the message names
        QTest::addColumn<QString>("mentions");    // what else the message says

        const DataChange noList = [](AppFixture& app) { QVERIFY(QFile::remove(app.FilePath("Provinces.txt"))); };
        const DataChange shortList = [](AppFixture& app) { app.WriteList("Alberta\nManitoba\n"); };
        const auto noPicture = [](const QString& picture) {
            return DataChange([picture](AppFixture& app) { QVERIFY(QFile::remove(app.FilePath(picture))); });
        };
        const QString manitoba = QStringLiteral("Pennox/Manitoba.bmp");
        // Learn 2 and Self Test ask for "provinces.txt": Windows opens the file by that name.
        QTest::newRow("Learn 1, no list") << "mnuField1" << MDIForm1::Child::Learn1 << noList << QStringList()
                                          << "Provinces.txt" << QString();
        QTest::newRow("Learn 2, no list") << "mnufield2" << MDIForm1::Child::Learn2 << noList << QStringList()
                                          << "provinces.txt" << QString();
        QTest::newRow("Self Test, no list") << "xself" << MDIForm1::Child::SelfTest << noList << QStringList()
                                            << "provinces.txt" << QString();
        QTest::newRow("Learn 1, short list") << "mnuField1" << MDIForm1::Child::Learn1 << shortList << QStringList()
                                             << "Provinces.txt" << "2";
        QTest::newRow("Self Test, short list") << "xself" << MDIForm1::Child::SelfTest << shortList << QStringList()
                                               << "provinces.txt" << "2";
        QTest::newRow("Learn 1, missing picture")
            << "mnuField1" << MDIForm1::Child::Learn1 << noPicture("Pennox/British Columbia.bmp")
            << QStringList{"Command1", "Command2", "Command2"} << "Pennox/British Columbia.bmp" << QString();
        QTest::newRow("Learn 2, missing picture") << "mnufield2" << MDIForm1::Child::Learn2 << noPicture(manitoba)
                                                  << QStringList{"Command4", "Command2"} << manitoba << QString();
        QTest::newRow("Self Test, missing picture")
            << "xself" << MDIForm1::Child::SelfTest << noPicture(manitoba)
            << QStringList{"Command1", "Command2", "Command2", "Command2"} << manitoba << QString();
    }

    void failingLoadIsReportedAndEndsTheProgram()
    {
        QFETCH(QString, command);
        QFETCH(MDIForm1::Child, child);
        QFETCH(DataChange, change);
        QFETCH(QStringList, presses);
        QFETCH(QString, named);
        QFETCH(QString, mentions);
        AppFixture app(AppFixture::Changed);
        change(app);
        MainWindowDriver main(app.Folder());

        main.Trigger(qPrintable(command));
        for (const QString& button : presses)
            main.window->Window(child)->findChild<QPushButton*>(button)->click();

        QCOMPARE(main.fake.messages.failures.size(), 1);
        const QString& failure = main.fake.messages.failures[0];
        QVERIFY2(failure.contains(app.ShownPath(named), named.startsWith("Pennox") ? Qt::CaseSensitive : Qt::CaseInsensitive)
                     && failure.contains(mentions),
                 qPrintable(failure));
        QCOMPARE(main.fake.programEnd.statuses, QList<int>{vexlore::FailureExitStatus});
        QCOMPARE(main.window->Window(child) != nullptr, !presses.isEmpty());
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
