#include "app_fixture.h"
#include "main_window_driver.h"

#include "platform/failure_report.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

using vexlore::MDIForm1;

namespace {

const QStringList MainCommands{"Help", "Learn 1", "Learn 2", "Self Test", "About", "Exit"};

} // namespace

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
        QCOMPARE(main.window->windowTitle(), QStringLiteral("MDIForm1 - [Welcome]"));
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
        QCOMPARE(main.window->windowTitle(), QStringLiteral("MDIForm1 - [Form2]"));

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
        QCOMPARE(main.window->windowTitle(), QStringLiteral("MDIForm1 - [Welcome]"));
        // The frame's commands survived being taken off the menu bar and put back.
        main.Trigger("mnuField1");
        QVERIFY(main.window->Window(MDIForm1::Child::Learn1));
    }

    void openingAnOpenWindowDoesNothing()
    {
        AppFixture app;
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

    void commandsWithoutAWindowYetOpenNothing()
    {
        AppFixture app;
        MainWindowDriver main(app.Folder());
        for (const char* command : {"mnufield2", "xself"})
            main.Trigger(command);
        QCOMPARE(main.window->findChild<QMdiArea*>()->subWindowList().size(), 1);
        QVERIFY(main.fake.messages.shown.isEmpty());
        QVERIFY(main.fake.messages.failures.isEmpty());
    }

    void exitEndsTheProgramWithChildrenOpen()
    {
        AppFixture app;
        MainWindowDriver main(app.Folder());
        main.Trigger("mnuField1");
        main.Trigger("mnuExit");
        QVERIFY(!main.window->isVisible());
        QVERIFY(main.fake.messages.shown.isEmpty());
        QVERIFY(main.fake.programEnd.statuses.isEmpty());
    }

    void failingLoadIsReportedAndEndsTheProgram()
    {
        AppFixture app;
        QVERIFY(QFile::remove(app.FilePath(QStringLiteral("Provinces.txt"))));
        MainWindowDriver main(app.Folder());

        main.Trigger("mnuField1");

        QCOMPARE(main.fake.messages.failures.size(), 1);
        QVERIFY2(main.fake.messages.failures[0].contains(app.FilePath(QStringLiteral("Provinces.txt"))),
                 qPrintable(main.fake.messages.failures[0]));
        QCOMPARE(main.fake.programEnd.statuses, QList<int>{vexlore::FailureExitStatus});
        QVERIFY(!main.window->Window(MDIForm1::Child::Learn1));
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
