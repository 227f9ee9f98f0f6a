#include "form_driver.h"
#include "message_texts.h"

#include "platform/desktop_services.h"
#include "shell/about_window.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <stdexcept>

using vexlore::MDIForm1;

namespace {

// The About window opened from the main menu.
class About : public FormDriver<vexlore::frmAbout> {
public:
    // Every test that uses this driver calls Open() itself, which leaves room to set the fakes,
    // close the welcome window or open Help beforehand.
    About() : FormDriver("mnuAbout", false) {}

    QPushButton* OK() const { return Control<QPushButton>("cmdOK"); }
    QPushButton* SysInfo() const { return Control<QPushButton>("cmdSysInfo"); }
    // The tests read null as "not open", so a closed window and one never opened look the same
    // here.
    QMdiSubWindow* Window(MDIForm1::Child child) const { return main.window->Window(child); }
    // Counts the subwindows the MDI area still holds, hidden ones too, so a count of 1 shows that
    // the replaced window has left the area and is not just out of sight.
    int OpenWindows() const { return main.window->findChild<QMdiArea*>()->subWindowList().size(); }
    FakePlatform& Fake() { return main.fake; }
};

#ifdef Q_OS_LINUX
// Sets PATH for the life of the object.
class ScopedPath {
public:
    // The old value is saved in the initialiser, before the body overwrites it. PATH belongs to
    // the whole process, so every lookup made while the object lives sees just the given folders.
    explicit ScopedPath(const QByteArray& path) : m_saved(qgetenv("PATH")) { qputenv("PATH", path); }
    // Runs on an early return as well, so a QCOMPARE that fails midway does not leave the changed
    // PATH to the rows after it.
    ~ScopedPath() { qputenv("PATH", m_saved); }

private:
    QByteArray m_saved;
};
#endif

} // namespace

// The About window: its texts, its place beside the welcome window, and the system
// information viewer.
class TestAboutWindow : public QObject {
    Q_OBJECT

private slots:
    void opensInItsOwnSizeInPlaceOfTheWelcomeWindow()
    {
        About about;
        about.Open();
        QMdiSubWindow* window = about.Window(MDIForm1::Child::About);
        QVERIFY(window);
        QVERIFY(!about.Window(MDIForm1::Child::Welcome));
        QCOMPARE(about.OpenWindows(), 1);
        QCOMPARE(about.main.Current(), window);

        QVERIFY(!window->isMaximized());
        QCOMPARE(about.form->size(), QSize(391, 275));
        QCOMPARE(window->minimumSize(), window->maximumSize()); // a fixed border
        const Qt::WindowFlags flags = window->windowFlags();
        // With this hint the title bar carries just the buttons whose own flags are set, and the
        // loop below checks that none of the four is.
        QVERIFY(flags & Qt::CustomizeWindowHint);
        for (Qt::WindowType button : {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint,
                                      Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
            QVERIFY(!(flags & button));

        QCOMPARE(about.main.MenuCaptions(), MainCommands);
        // A maximised child would add its caption, as in "MDIForm1 - [Welcome]"; the bare title
        // shows that About is not maximised. The check polls, so the title may change a little
        // after the window opens.
        QTRY_COMPARE(about.main.window->windowTitle(), QStringLiteral("MDIForm1"));
        QCOMPARE(about.form->focusWidget(), about.OK());
        QCOMPARE(about.OK()->nextInFocusChain(), about.SysInfo());
        QVERIFY(about.OK()->isDefault());
        auto* picture = about.Control<QLabel>("picIcon");
        QCOMPARE(picture->pixmap().size(), QSize(83, 71));
        // The label is 4 pixels larger than its pixmap each way (87 = 83 + 4, 75 = 71 + 4), which
        // makes a border of 2 pixels on each side.
        QCOMPARE(picture->geometry(), QRect(8, 16, 87, 75)); // the picture and its border
    }

    void textsAfterLoad()
    {
        About about;
        about.Open();
        QCOMPARE(about.form->windowTitle(), QStringLiteral("About Vexlore"));
        QCOMPARE(about.Window(MDIForm1::Child::About)->windowTitle(), QStringLiteral("About Vexlore"));
        QCOMPARE(about.Control<QLabel>("lblTitle")->text(), QStringLiteral("Vexlore"));
        // The macro must expand to a string literal, because it is joined to "Version " at compile
        // time.
        QCOMPARE(about.Control<QLabel>("lblVersion")->text(), QStringLiteral("Version " VEXLORE_VERSION_TEXT));

        const QStringList lines = about.Control<QLabel>("lblDescription")->text().split(QStringLiteral("\r\n"));
        // Five lines mean four CR LF breaks. A failed comparison leaves the test here, so the
        // indexes below stay in range.
        QCOMPARE(lines.size(), 5);
        QVERIFY(lines[1].isEmpty());
        // An empty line equals its own upper case, so without this check the next one would pass
        // on a missing name.
        QVERIFY(!lines[2].isEmpty());
        QCOMPARE(lines[2], lines[2].toUpper()); // the maker's name in capitals

        const QString notice = about.Control<QLabel>("lblDisclaimer")->text();
        // The search for "not" is case-sensitive and also matches inside words: a notice with
        // "another" or a lower-case "notice" in it would fail.
        QVERIFY2(notice.contains(QStringLiteral("copyright")) && notice.contains(QStringLiteral("(MIT)"))
                     && !notice.contains(QStringLiteral("not")),
                 qPrintable(notice));
    }

    void okClosesItAndBringsTheWelcomeWindowBack_data()
    {
        QTest::addColumn<bool>("welcomeClosedBefore");
        QTest::newRow("welcome window open") << false;
        QTest::newRow("welcome window already closed") << true;
    }

    void okClosesItAndBringsTheWelcomeWindowBack()
    {
        QFETCH(bool, welcomeClosedBefore);
        About about;
        // Closing the welcome window first shows that OK opens it anew when there is none to
        // return to; both rows must end in the same state.
        if (welcomeClosedBefore) {
            about.main.window->CloseWindow(MDIForm1::Child::Welcome);
            about.main.Settle();
        }
        about.Open();
        QVERIFY(!about.Window(MDIForm1::Child::Welcome));
        QCOMPARE(about.OpenWindows(), 1);

        QTest::mouseClick(about.OK(), Qt::LeftButton);
        // The click closes the form, so the checks below look windows up again through Window()
        // and leave about.form and its buttons alone.
        about.main.Settle();

        QVERIFY(!about.Window(MDIForm1::Child::About));
        QMdiSubWindow* welcome = about.Window(MDIForm1::Child::Welcome);
        QVERIFY(welcome);
        QVERIFY(welcome->isMaximized());
        QCOMPARE(about.main.Current(), welcome);
        QCOMPARE(about.OpenWindows(), 1);
        QCOMPARE(about.main.MenuCaptions(), MainCommands);
        QTRY_COMPARE(about.main.window->windowTitle(), QStringLiteral("MDIForm1 - [Welcome]"));
        QVERIFY(about.Fake().messages.shown.isEmpty());

        // Opened again, it is built afresh and sends the welcome window away again.
        about.Open();
        QVERIFY(about.Window(MDIForm1::Child::About));
        QVERIFY(!about.Window(MDIForm1::Child::Welcome));
    }

    void keysActAsOk_data()
    {
        QTest::addColumn<bool>("focusOnSysInfo");
        // QTestData checks each value's type against its column, hence the int(...) around the
        // keys, turned back by Qt::Key(key), and the explicit Qt::KeyboardModifiers.
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Esc") << false << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << true;
        QTest::newRow("Enter") << false << int(Qt::Key_Return) << Qt::KeyboardModifiers() << true;
        // Qt reports the keypad's Enter as a key of its own, Key_Enter, so handling Key_Return
        // alone would fail this row.
        QTest::newRow("keypad Enter") << false << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << true;
        QTest::newRow("Esc on System Info") << true << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << true;
        // Enter goes to the button that has the focus, while Esc closes the window from either
        // button.
        QTest::newRow("Enter on System Info presses it") << true << int(Qt::Key_Return) << Qt::KeyboardModifiers() << false;
    }

    void keysActAsOk()
    {
        QFETCH(bool, focusOnSysInfo);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, closes);
        About about;
        about.Open();
        // QApplication::focusWidget() is null while no window of the program is active, so the
        // focus checks need the activation to have finished.
        about.main.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(about.main.window.get()));
        QCOMPARE(about.form->focusWidget(), about.OK());
        QWidget* focus = focusOnSysInfo ? static_cast<QWidget*>(about.SysInfo()) : about.OK();
        focus->setFocus();
        QCOMPARE(QApplication::focusWidget(), focus);

        // Through the window, as a keyboard's keys arrive.
        QTest::keyClick(about.main.window->windowHandle(), Qt::Key(key), modifiers);
        about.main.Settle();

        // A null lookup means closed: when the key closes About, the welcome window must be back,
        // and when it does not, the welcome window must still be away.
        QCOMPARE(!about.Window(MDIForm1::Child::About), closes);
        QCOMPARE(!about.Window(MDIForm1::Child::Welcome), !closes);
        // System Info answers with its message: the fake platform names no viewer.
        QCOMPARE(about.Fake().messages.shown, closes ? QStringList{} : QStringList{MessageText::SysInfoUnavailable});
    }

    void altSPressesSystemInfo()
    {
        About about;
        about.Open();
        about.main.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(about.main.window.get()));
        QCOMPARE(QApplication::focusWidget(), about.OK());

        // An access key presses the button down at once and lets it up a moment later; on a slow
        // machine the moment may be over before the key event returns, so the press is counted.
        QSignalSpy pressed(about.SysInfo(), &QAbstractButton::pressed);
        QTest::keyClick(about.main.window->windowHandle(), Qt::Key_S, Qt::AltModifier);
        QCOMPARE(pressed.count(), 1);
        // The click, and with it the message, follows when the button is let up, so the message is
        // waited for and not compared at once.
        QTRY_COMPARE(about.Fake().messages.shown, QStringList{MessageText::SysInfoUnavailable});
        QVERIFY(about.Window(MDIForm1::Child::About));
    }

    void mainCommandsStayUsableWhileItIsOpen()
    {
        About about;
        about.Open();
        QMdiSubWindow* window = about.Window(MDIForm1::Child::About);

        about.main.Trigger("mnuAbout");
        // The same pointer as before: a second command brings back the open window and builds no
        // other.
        QCOMPARE(about.Window(MDIForm1::Child::About), window);
        QCOMPARE(about.OpenWindows(), 1);

        about.main.Trigger("mnuHelp1");
        QMdiSubWindow* help = about.Window(MDIForm1::Child::Help);
        QVERIFY(help);
        QVERIFY(help->isMaximized());
        QCOMPARE(about.main.MenuCaptions(), QStringList{"Exit"});
        QVERIFY(!window->isMaximized());

        help->close();
        about.main.Settle();
        QCOMPARE(about.main.Current(), window);
        // By default QMdiArea maximises the next subwindow activated after a maximised one, so
        // About could take over Help's state here.
        QVERIFY(!window->isMaximized());
        QCOMPARE(about.main.MenuCaptions(), MainCommands);
    }

    void opensInItsOwnSizeOverAMaximisedWindow()
    {
        About about;
        about.main.Trigger("mnuHelp1");
        about.Open();
        QMdiSubWindow* window = about.Window(MDIForm1::Child::About);
        QCOMPARE(about.main.Current(), window);
        // The same carry-over threatens in the other order, when About is activated while Help is
        // maximised.
        QVERIFY(!window->isMaximized());
        QCOMPARE(about.form->size(), QSize(391, 275));
        // Only the active window is maximised: the one behind is restored, and with it go its
        // buttons from the menu bar and its caption from the title.
        QVERIFY(!about.Window(MDIForm1::Child::Help)->isMaximized());
        QCOMPARE(about.main.window->windowTitle(), QStringLiteral("MDIForm1"));
        QCOMPARE(about.main.MenuCaptions(), MainCommands);
    }

    // Each case: the viewer the platform names (a null text is none), whether it can start, and
    // whether the platform fails to read its record of the viewer; then what was tried and
    // whether the message came.
    void systemInfo_data()
    {
        QTest::addColumn<QString>("viewer");
        QTest::addColumn<bool>("startable");
        QTest::addColumn<bool>("unreadable");
        QTest::addColumn<QStringList>("attempts");
        QTest::addColumn<bool>("message");

        // Just a text to pass through: the fake platform records the attempt, so the path need not
        // exist on the machine that runs the test.
        const QString viewer = QStringLiteral("C:\\Windows\\System32\\msinfo32.exe");
        QTest::newRow("viewer starts") << viewer << true << false << QStringList{viewer} << false;
        // A path named as missing is started all the same, and fails.
        QTest::newRow("viewer fails to start") << viewer << false << false << QStringList{viewer} << true;
        // QString("") is empty but not null, so it is set as the path and tried. The expected
        // QString() still matches, since Qt compares null and empty strings as equal.
        QTest::newRow("an empty path is tried") << QString("") << false << false << QStringList{QString()} << true;
        QTest::newRow("no viewer") << QString() << true << false << QStringList{} << true;
        // The viewer could start, yet nothing may be tried; the failed read must end in the same
        // message as having no viewer.
        QTest::newRow("the record of the viewer cannot be read") << viewer << true << true << QStringList{} << true;
    }

    void systemInfo()
    {
        QFETCH(QString, viewer);
        QFETCH(bool, startable);
        QFETCH(bool, unreadable);
        QFETCH(QStringList, attempts);
        QFETCH(bool, message);
        About about;
        // The test is isNull() and not isEmpty(), to keep the row with an empty path apart from
        // the row with no viewer.
        if (!viewer.isNull())
            about.Fake().sysInfo.path = viewer;
        about.Fake().sysInfo.unreadable = unreadable;
        if (startable)
            about.Fake().programs.startable = {viewer};
        about.Open();

        QTest::mouseClick(about.SysInfo(), Qt::LeftButton);

        QCOMPARE(about.Fake().sysInfo.asked, 1);
        QCOMPARE(about.Fake().programs.attempts, attempts);
        QCOMPARE(about.Fake().messages.shown, message ? QStringList{MessageText::SysInfoUnavailable} : QStringList{});
        // Trouble with the viewer is an ordinary message, not a failure of the program, and About
        // stays open after it.
        QVERIFY(about.Fake().messages.failures.isEmpty());
        QVERIFY(about.Window(MDIForm1::Child::About));
    }

    void eachPressStartsAnotherViewer()
    {
        About about;
        about.Fake().sysInfo.path = QStringLiteral("viewer");
        about.Fake().programs.startable = {QStringLiteral("viewer")};
        about.Open();
        about.SysInfo()->click();
        about.SysInfo()->click();
        // Both presses appear in the record, so a viewer started earlier does not block the next
        // one.
        QCOMPARE(about.Fake().programs.started, (QStringList{"viewer", "viewer"}));
    }

#ifdef Q_OS_LINUX
    // This host's own search for the viewer: the first of hardinfo and kinfocenter that PATH holds
    // as an executable, and About starts the one found, or says that there is none.
    void systemInfoOnThisHost_data()
    {
        QTest::addColumn<QStringList>("executables");
        QTest::addColumn<QStringList>("plainFiles");
        QTest::addColumn<QString>("viewer"); // none when empty
        QTest::newRow("both: hardinfo first") << QStringList{"hardinfo", "kinfocenter"} << QStringList{} << "hardinfo";
        QTest::newRow("kinfocenter only") << QStringList{"kinfocenter"} << QStringList{} << "kinfocenter";
        QTest::newRow("hardinfo not executable") << QStringList{"kinfocenter"} << QStringList{"hardinfo"} << "kinfocenter";
        // A plain hardinfo file is there but cannot be run, so the result must match that of an
        // empty folder.
        QTest::newRow("neither") << QStringList{} << QStringList{"hardinfo"} << "";
        QTest::newRow("no viewer") << QStringList{} << QStringList{} << "";
    }

    void systemInfoOnThisHost()
    {
        QFETCH(QStringList, executables);
        QFETCH(QStringList, plainFiles);
        QFETCH(QString, viewer);
        QTemporaryDir bin;
        for (const QString& name : executables + plainFiles) {
            QFile file(bin.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("#!/bin/sh\nexit 0\n");
            file.close();
            if (executables.contains(name))
                QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeUser));
        }
        const ScopedPath path(QFile::encodeName(bin.path()));
        const QString found = viewer.isEmpty() ? QString() : bin.filePath(viewer);

        vexlore::DesktopServices desktop;
        QCOMPARE(desktop.ViewerPath(), found.isNull() ? std::nullopt : std::optional<QString>(found));

        FakePlatform fake;
        fake.programs.startable = {found};
        vexlore::Platform platform{fake.messages, fake.programEnd, fake.links, fake.programs, desktop, fake.clock, fake.files,
                                   fake.announcer};
        vexlore::frmAbout about(platform, {});
        about.StartSysInfo();

        QCOMPARE(fake.programs.attempts, found.isNull() ? QStringList{} : QStringList{found});
        QCOMPARE(fake.messages.shown, found.isNull() ? QStringList{MessageText::SysInfoUnavailable} : QStringList{});
    }
#endif
};

// The form is a widget and needs the QApplication that QTEST_MAIN sets up. The .moc include after
// it brings in the meta-object code for the Q_OBJECT class defined in this .cpp, which would not
// link without it.
QTEST_MAIN(TestAboutWindow)
#include "test_about_window.moc"
