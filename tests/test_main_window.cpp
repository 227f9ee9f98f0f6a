#include "form_driver.h"

#include "platform/failure_report.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

using vexlore::MDIForm1;

Q_DECLARE_METATYPE(MDIForm1::Child)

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

    void eachCommandOpensItsWindowOnce_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<MDIForm1::Child>("child");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("menu");
        QTest::addColumn<int>("windowsOpen");
        const QStringList exitOnly{"Exit"};
        QTest::newRow("Help") << "mnuHelp1" << MDIForm1::Child::Help
                              << "MDIForm1 - [Help 1 -- General Information]" << exitOnly << 2;
        QTest::newRow("Learn 1") << "mnuField1" << MDIForm1::Child::Learn1 << "MDIForm1 - [Form2]" << exitOnly << 2;
        QTest::newRow("Learn 2") << "mnufield2" << MDIForm1::Child::Learn2 << "MDIForm1 - [Form1]" << exitOnly << 2;
        QTest::newRow("Self Test") << "xself" << MDIForm1::Child::SelfTest << "MDIForm1 - [Form3]" << exitOnly << 2;
        // About takes the welcome window's place, in its own size, under the frame's commands.
        QTest::newRow("About") << "mnuAbout" << MDIForm1::Child::About << "MDIForm1" << MainCommands << 1;
    }

    void eachCommandOpensItsWindowOnce()
    {
        QFETCH(QString, command);
        QFETCH(MDIForm1::Child, child);
        QFETCH(QString, title);
        QFETCH(QStringList, menu);
        QFETCH(int, windowsOpen);
        AppFixture app;
        MainWindowDriver main(app.Folder());

        main.Trigger(qPrintable(command));
        QMdiSubWindow* opened = main.window->Window(child);
        QVERIFY(opened);
        QCOMPARE(main.Current(), opened);
        QCOMPARE(main.window->windowTitle(), title);
        QCOMPARE(main.MenuCaptions(), menu);

        // Style sheets cost start-up and every polish: fonts and colours are plain properties.
        QVERIFY(qApp->styleSheet().isEmpty());
        for (const QWidget* widget : main.window->findChildren<QWidget*>())
            QVERIFY2(widget->styleSheet().isEmpty(), qPrintable(widget->objectName()));

        main.Trigger(qPrintable(command));
        QCOMPARE(main.window->Window(child), opened);
        QCOMPARE(main.window->findChild<QMdiArea*>()->subWindowList().size(), windowsOpen);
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

    void failingLoadIsReportedAndEndsTheProgram_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<MDIForm1::Child>("child");
        QTest::newRow("Learn 1") << "mnuField1" << MDIForm1::Child::Learn1;
        QTest::newRow("Learn 2") << "mnufield2" << MDIForm1::Child::Learn2;
        QTest::newRow("Self Test") << "xself" << MDIForm1::Child::SelfTest;
    }

    void failingLoadIsReportedAndEndsTheProgram()
    {
        QFETCH(QString, command);
        QFETCH(MDIForm1::Child, child);
        AppFixture app;
        QVERIFY(QFile::remove(app.FilePath(QStringLiteral("Provinces.txt"))));
        MainWindowDriver main(app.Folder());

        main.Trigger(qPrintable(command));

        QCOMPARE(main.fake.messages.failures.size(), 1);
        QVERIFY2(main.fake.messages.failures[0].contains(app.FilePath(QStringLiteral("provinces.txt")),
                                                         Qt::CaseInsensitive),
                 qPrintable(main.fake.messages.failures[0]));
        QCOMPARE(main.fake.programEnd.statuses, QList<int>{vexlore::FailureExitStatus});
        QVERIFY(!main.window->Window(child));
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
