#include "form_driver.h"

#include "platform/disk_file_check.h"
#include "platform/registry.h"
#include "platform/system_registry.h"
#include "shell/about_window.h"

#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QtMath>

#include <stdexcept>

using vexlore::MDIForm1;
using vexlore::Registry;

namespace {

const QString Unavailable = QStringLiteral("System Information Is Unavailable At This Time");

const QByteArray ViewerKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const QByteArray ViewerValue = "PATH";
const QByteArray LocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
const QByteArray LocationValue = "MSINFO";

#ifdef _WIN32
const QString Separator = QStringLiteral("\\");
#else
const QString Separator = QStringLiteral("/");
#endif

// A string value as the registry stores it: the text and its terminating zero byte.
QByteArray Stored(const QString& text)
{
    return text.toLocal8Bit() + '\0';
}

// The About window opened from the main menu.
class About : public FormDriver<vexlore::frmAbout> {
public:
    About() : FormDriver("mnuAbout", false) {}

    QPushButton* OK() const { return Control<QPushButton>("cmdOK"); }
    QPushButton* SysInfo() const { return Control<QPushButton>("cmdSysInfo"); }
    QMdiSubWindow* Window(MDIForm1::Child child) const { return main.window->Window(child); }
    int OpenWindows() const { return main.window->findChild<QMdiArea*>()->subWindowList().size(); }
    FakePlatform& Fake() { return main.fake; }
};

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
        QVERIFY(flags & Qt::CustomizeWindowHint);
        for (Qt::WindowType button : {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint,
                                      Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
            QVERIFY(!(flags & button));

        QCOMPARE(about.main.MenuCaptions(), MainCommands);
        QCOMPARE(about.main.window->windowTitle(), QStringLiteral("MDIForm1"));
        QCOMPARE(about.form->focusWidget(), about.OK());
        QCOMPARE(about.OK()->nextInFocusChain(), about.SysInfo());
        QVERIFY(about.OK()->isDefault());
        auto* picture = about.Control<QLabel>("picIcon");
        QCOMPARE(picture->pixmap().size(), QSize(83, 71));
        QCOMPARE(picture->geometry(), QRect(8, 16, 87, 75)); // the picture and its border
    }

    void textsAfterLoad()
    {
        About about;
        about.Open();
        QCOMPARE(about.form->windowTitle(), QStringLiteral("About Vexlore"));
        QCOMPARE(about.Window(MDIForm1::Child::About)->windowTitle(), QStringLiteral("About Vexlore"));
        QCOMPARE(about.Control<QLabel>("lblTitle")->text(), QStringLiteral("Vexlore"));
        QCOMPARE(about.Control<QLabel>("lblVersion")->text(), QStringLiteral("Version " VEXLORE_VERSION_TEXT));

        const QStringList lines = about.Control<QLabel>("lblDescription")->text().split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 5);
        QVERIFY(lines[1].isEmpty());
        QVERIFY(!lines[2].isEmpty());
        QCOMPARE(lines[2], lines[2].toUpper()); // the maker's name in capitals

        const QString notice = about.Control<QLabel>("lblDisclaimer")->text();
        QVERIFY2(notice.contains(QStringLiteral("copyright")) && notice.contains(QStringLiteral("(MIT)"))
                     && !notice.contains(QStringLiteral("not")),
                 qPrintable(notice));
    }

    void linkIsStyledAndOpensExactlyItsText()
    {
        About about;
        about.Open();
        auto* link = about.Control<QLabel>("lblLink");
        const QUrl address(link->text());
        QCOMPARE(address.scheme(), QStringLiteral("http"));
        QCOMPARE(address.host(), QStringLiteral(VEXLORE_WEB_HOST));
        QVERIFY(address.path().isEmpty());

        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QVERIFY(link->font().underline());
        QCOMPARE(link->width(), qCeil(QFontMetricsF(link->font()).horizontalAdvance(link->text())));

        QTest::mouseClick(link, Qt::LeftButton);
        link->setText(QStringLiteral("http://example.net/"));
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(about.Fake().links.opened, (QStringList{address.toString(), QStringLiteral("http://example.net/")}));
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
        if (welcomeClosedBefore) {
            about.main.window->CloseWindow(MDIForm1::Child::Welcome);
            about.main.Settle();
        }
        about.Open();
        QVERIFY(!about.Window(MDIForm1::Child::Welcome));
        QCOMPARE(about.OpenWindows(), 1);

        QTest::mouseClick(about.OK(), Qt::LeftButton);
        about.main.Settle();

        QVERIFY(!about.Window(MDIForm1::Child::About));
        QMdiSubWindow* welcome = about.Window(MDIForm1::Child::Welcome);
        QVERIFY(welcome);
        QVERIFY(welcome->isMaximized());
        QCOMPARE(about.main.Current(), welcome);
        QCOMPARE(about.OpenWindows(), 1);
        QCOMPARE(about.main.MenuCaptions(), MainCommands);
        QCOMPARE(about.main.window->windowTitle(), QStringLiteral("MDIForm1 - [Welcome]"));
        QVERIFY(about.Fake().messages.shown.isEmpty());

        // Opened again, it is built afresh and sends the welcome window away again.
        about.Open();
        QVERIFY(about.Window(MDIForm1::Child::About));
        QVERIFY(!about.Window(MDIForm1::Child::Welcome));
    }

    void keysActAsOk_data()
    {
        QTest::addColumn<bool>("focusOnSysInfo");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Esc") << false << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << true;
        QTest::newRow("Enter") << false << int(Qt::Key_Return) << Qt::KeyboardModifiers() << true;
        QTest::newRow("keypad Enter") << false << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << true;
        QTest::newRow("Esc on System Info") << true << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << true;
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
        about.main.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(about.main.window.get()));
        QCOMPARE(about.form->focusWidget(), about.OK());
        QWidget* focus = focusOnSysInfo ? static_cast<QWidget*>(about.SysInfo()) : about.OK();
        focus->setFocus();
        QCOMPARE(QApplication::focusWidget(), focus);

        // Through the window, as a keyboard's keys arrive.
        QTest::keyClick(about.main.window->windowHandle(), Qt::Key(key), modifiers);
        about.main.Settle();

        QCOMPARE(!about.Window(MDIForm1::Child::About), closes);
        QCOMPARE(!about.Window(MDIForm1::Child::Welcome), !closes);
        // System Info answers with its message: the fake registry is empty.
        QCOMPARE(about.Fake().messages.shown, closes ? QStringList{} : QStringList{Unavailable});
    }

    void altSPressesSystemInfo()
    {
        About about;
        about.Open();
        about.main.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(about.main.window.get()));
        QCOMPARE(QApplication::focusWidget(), about.OK());

        QTest::keyClick(about.main.window->windowHandle(), Qt::Key_S, Qt::AltModifier);
        // An access key presses the button down at once and lets it up a moment later.
        QVERIFY(about.SysInfo()->isDown());
        QTRY_COMPARE(about.Fake().messages.shown, QStringList{Unavailable});
        QVERIFY(about.Window(MDIForm1::Child::About));
    }

    void mainCommandsStayUsableWhileItIsOpen()
    {
        About about;
        about.Open();
        QMdiSubWindow* window = about.Window(MDIForm1::Child::About);

        about.main.Trigger("mnuAbout");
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
        QVERIFY(!window->isMaximized());
        QCOMPARE(about.form->size(), QSize(391, 275));
        // Only the active window is maximised: the one behind is restored, and with it go its
        // buttons from the menu bar and its caption from the title.
        QVERIFY(!about.Window(MDIForm1::Child::Help)->isMaximized());
        QCOMPARE(about.main.window->windowTitle(), QStringLiteral("MDIForm1"));
        QCOMPARE(about.main.MenuCaptions(), MainCommands);
    }

    // Each case: the two registry values (a null text is a missing value), the files that
    // exist, the programs that start; then what was tried and whether the message came.
    void systemInfo_data()
    {
        QTest::addColumn<std::uint32_t>("firstType");
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("programs");
        QTest::addColumn<QStringList>("attempts");
        QTest::addColumn<bool>("message");
        QTest::addColumn<bool>("secondAsked");

        const QString viewer = QStringLiteral("C:\\Windows\\System32\\msinfo32.exe");
        const QString folder = QStringLiteral("C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo");
        const QString inFolder = folder + Separator + QStringLiteral("MSINFO32.EXE");
        const QString longest(1023, QLatin1Char('x'));
        const std::uint32_t text = Registry::TypeString;
        const QByteArray missing;

        QTest::newRow("first value good") << text << Stored(viewer) << Stored(folder) << QStringList{}
                                          << QStringList{viewer} << QStringList{viewer} << false << false;
        QTest::newRow("first value names a missing file") << text << Stored(viewer) << Stored(folder)
                                                          << QStringList{inFolder} << QStringList{inFolder}
                                                          << QStringList{viewer} << true << false;
        QTest::newRow("first missing, second folder holds the viewer")
            << text << missing << Stored(folder) << QStringList{inFolder} << QStringList{inFolder}
            << QStringList{inFolder} << false << true;
        QTest::newRow("first missing, second folder without the viewer")
            << text << missing << Stored(folder) << QStringList{} << QStringList{inFolder} << QStringList{}
            << true << true;
        QTest::newRow("both missing") << text << missing << missing << QStringList{} << QStringList{}
                                      << QStringList{} << true << true;
        QTest::newRow("first value of another type")
            << std::uint32_t(2) << Stored(viewer) << Stored(folder) << QStringList{inFolder}
            << QStringList{viewer, inFolder} << QStringList{QString()} << true << false;
        QTest::newRow("first value over 1024 bytes")
            << text << Stored(longest + QStringLiteral("yy")) << Stored(folder) << QStringList{inFolder}
            << QStringList{inFolder} << QStringList{inFolder} << false << true;
        QTest::newRow("first value of exactly 1024 bytes") << text << Stored(longest) << Stored(folder)
                                                           << QStringList{} << QStringList{longest}
                                                           << QStringList{longest} << false << false;
        QTest::newRow("first value without a zero byte")
            << text << QByteArray(1024, 'x') << Stored(folder) << QStringList{inFolder}
            << QStringList{inFolder} << QStringList{} << true << false;
        QTest::newRow("viewer fails to start") << text << Stored(viewer) << missing << QStringList{viewer}
                                               << QStringList{} << QStringList{viewer} << true << false;
    }

    void systemInfo()
    {
        QFETCH(std::uint32_t, firstType);
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(QStringList, files);
        QFETCH(QStringList, programs);
        QFETCH(QStringList, attempts);
        QFETCH(bool, message);
        QFETCH(bool, secondAsked);
        About about;
        FakeRegistry& registry = about.Fake().registry;
        registry.AddKey(ViewerKey);
        if (!first.isNull())
            registry.Set(ViewerKey, ViewerValue, firstType, first);
        if (!second.isNull())
            registry.Set(LocationKey, LocationValue, Registry::TypeString, second);
        about.Fake().files.existing = QSet<QString>(files.begin(), files.end());
        about.Fake().programs.startable = QSet<QString>(programs.begin(), programs.end());
        about.Open();

        QTest::mouseClick(about.SysInfo(), Qt::LeftButton);

        QCOMPARE(about.Fake().programs.attempts, attempts);
        QCOMPARE(about.Fake().messages.shown, message ? QStringList{Unavailable} : QStringList{});
        QCOMPARE(registry.keysAsked.contains(QString::fromLatin1(LocationKey)), secondAsked);
        QVERIFY(registry.openKeys.isEmpty());
        QVERIFY(about.Fake().messages.failures.isEmpty());
        QVERIFY(about.Window(MDIForm1::Child::About));
    }

    void eachPressStartsAnotherViewer()
    {
        About about;
        about.Fake().registry.Set(ViewerKey, ViewerValue, Registry::TypeString, Stored("viewer"));
        about.Fake().programs.startable = {QStringLiteral("viewer")};
        about.Open();
        about.SysInfo()->click();
        about.SysInfo()->click();
        QCOMPARE(about.Fake().programs.started, (QStringList{"viewer", "viewer"}));
    }

    void getKeyValue_data()
    {
        QTest::addColumn<bool>("keyExists");
        QTest::addColumn<std::uint32_t>("type");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("text");

        const std::uint32_t string = Registry::TypeString;
        const std::uint32_t number = Registry::TypeNumber;
        QTest::newRow("string") << true << string << QByteArray("C:\\a b\\c.exe", 13) << true << "C:\\a b\\c.exe";
        QTest::newRow("string stored without its zero byte") << true << string << QByteArray("abc") << true << "abc";
        QTest::newRow("string cut at its first zero byte") << true << string << QByteArray("ab\0cd", 6) << true << "ab";
        QTest::newRow("number") << true << number << QByteArray("\x2A\x01\x00\x00", 4) << true << "298";
        QTest::newRow("largest number") << true << number << QByteArray("\xFF\xFF\xFF\xFF", 4) << true << "4294967295";
        QTest::newRow("another type leaves the text") << true << std::uint32_t(3) << QByteArray("xyz", 4) << true
                                                      << "before";
        QTest::newRow("data over 1024 bytes") << true << string << QByteArray(1025, 'x') << false << "";
        QTest::newRow("missing value") << true << string << QByteArray() << false << "";
        QTest::newRow("missing key") << false << string << QByteArray() << false << "";
    }

    void getKeyValue()
    {
        QFETCH(bool, keyExists);
        QFETCH(std::uint32_t, type);
        QFETCH(QByteArray, data);
        QFETCH(bool, read);
        QFETCH(QString, text);
        FakePlatform fake;
        if (keyExists)
            fake.registry.AddKey("Key");
        if (!data.isNull())
            fake.registry.Set("Key", "Value", type, data);
        vexlore::frmAbout about(fake.platform, {});

        QString value = QStringLiteral("before");
        QCOMPARE(about.GetKeyValue(Registry::LocalMachine, QStringLiteral("Key"), QStringLiteral("Value"), value), read);
        QCOMPARE(value, text);
        QVERIFY(fake.registry.openKeys.isEmpty());
    }

    void getKeyValueWithoutAZeroByteIsAnError()
    {
        FakePlatform fake;
        fake.registry.Set("Key", "Value", Registry::TypeString, QByteArray(1024, 'x'));
        vexlore::frmAbout about(fake.platform, {});
        QString value;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, about.GetKeyValue(Registry::LocalMachine, QStringLiteral("Key"),
                                                                       QStringLiteral("Value"), value));
        QVERIFY(fake.registry.openKeys.isEmpty());
    }

#ifdef Q_OS_LINUX
    // With this host's registry stand-in and its files: the viewer found on PATH is started.
    void systemInfoOnThisHost_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::newRow("kinfocenter on PATH") << true;
        QTest::newRow("no viewer") << false;
    }

    void systemInfoOnThisHost()
    {
        QFETCH(bool, installed);
        QTemporaryDir bin;
        const QString viewer = bin.filePath(QStringLiteral("kinfocenter"));
        if (installed) {
            QFile file(viewer);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
            QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeUser));
        }
        struct ScopedPath {
            QByteArray saved = qgetenv("PATH");
            ~ScopedPath() { qputenv("PATH", saved); }
        } restorePath;
        qputenv("PATH", QFile::encodeName(bin.path()));

        FakePlatform fake;
        vexlore::SystemRegistry registry;
        vexlore::DiskFileCheck files;
        fake.programs.startable = {viewer};
        vexlore::Platform platform{fake.messages, fake.programEnd, fake.links, registry, fake.programs, files};
        vexlore::frmAbout about(platform, {});
        about.StartSysInfo();

        QCOMPARE(fake.programs.attempts, installed ? QStringList{viewer} : QStringList{});
        QCOMPARE(fake.messages.shown, installed ? QStringList{} : QStringList{Unavailable});
    }
#endif
};

QTEST_MAIN(TestAboutWindow)
#include "test_about_window.moc"
