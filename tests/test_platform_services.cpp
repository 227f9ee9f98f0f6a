#include "platform/application_folder.h"
#include "platform/desktop_link_opener.h"
#include "platform/disk_file_check.h"
#include "platform/process_launcher.h"
#include "platform/qt_message_boxes.h"
#include "platform/system_registry.h"
#include "widgets/fonts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QMessageBox>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <array>
#include <stdexcept>

using vexlore::Registry;

namespace {

const QByteArray ViewerKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";

// Writes a file, executable or not.
void WriteFile(const QString& path, bool executable)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\nexit 0\n");
    file.close();
    if (executable)
        QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeUser));
}

// Sets PATH for the life of the object.
class ScopedPath {
public:
    explicit ScopedPath(const QByteArray& path) : m_saved(qgetenv("PATH")) { qputenv("PATH", path); }
    ~ScopedPath() { qputenv("PATH", m_saved); }

private:
    QByteArray m_saved;
};

// Records the addresses that reach the desktop's handler.
class UrlCatcher : public QObject {
    Q_OBJECT

public slots:
    void Open(const QUrl& url) { opened << url; }

public:
    QList<QUrl> opened;
};

} // namespace

// The real platform services: message boxes, links, the registry stand-in, starting programs,
// file checks, window fonts.
class TestPlatformServices : public QObject {
    Q_OBJECT

private slots:
    void messageBoxShowsItsWholeCaption_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("failure");
        QTest::newRow("a short verdict") << "             Correct" << false;
        QTest::newRow("a one-word message") << "Corect" << false;
        QTest::newRow("a failure") << "Gone" << true;
        QTest::newRow("a long message") << "System Information Is Unavailable At This Time" << false;
    }

    // However short its text, a box is wide enough for its caption on the title bar beside the
    // window's icon and three buttons; Enter presses its "OK".
    void messageBoxShowsItsWholeCaption()
    {
        QFETCH(QString, text);
        QFETCH(bool, failure);
        QCoreApplication::setApplicationName(QStringLiteral("Vexlore"));
        QString caption;
        int width = 0;
        int captionRoom = 0;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            caption = box->windowTitle();
            width = box->width();
            QFont titleFont = box->font();
            titleFont.setBold(true);
            const int button = box->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, box);
            captionRoom = QFontMetrics(titleFont).horizontalAdvance(caption) + 4 * button;
            QTest::keyClick(box, Qt::Key_Return);
        });
        vexlore::QtMessageBoxes boxes;
        if (failure)
            boxes.ShowFailure(text);
        else
            boxes.Show(text);

        QCOMPARE(caption, QStringLiteral("Vexlore"));
        QVERIFY2(width >= captionRoom, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(captionRoom)));
    }

    // The folder of the running program, found without Qt, is the one Qt names for an ordinary
    // path, and absolute: never the current directory. The system gives it with its own
    // separators (backslashes on Windows), Qt with forward slashes.
    void applicationFolderIsTheProgramsOwn()
    {
        const std::filesystem::path folder = vexlore::ApplicationFolder();
        QVERIFY(folder.is_absolute());
        QCOMPARE(vexlore::ToQString(folder), QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
    }

    void linkReachesTheDesktopUnchanged()
    {
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "Open");
        vexlore::DesktopLinkOpener links;
        links.OpenLink(QStringLiteral("http://example.org/Catalog/catalog.htm"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));

        QCOMPARE(catcher.opened.size(), 1);
        QCOMPARE(catcher.opened[0].toString(), QStringLiteral("http://example.org/Catalog/catalog.htm"));
    }

#ifndef _WIN32
#ifdef Q_OS_LINUX
    void standInNamesTheViewerOnPath_data()
    {
        QTest::addColumn<QStringList>("executables");
        QTest::addColumn<QStringList>("plainFiles");
        QTest::addColumn<QString>("viewer");
        QTest::newRow("both: hardinfo first") << QStringList{"hardinfo", "kinfocenter"} << QStringList{} << "hardinfo";
        QTest::newRow("kinfocenter only") << QStringList{"kinfocenter"} << QStringList{} << "kinfocenter";
        QTest::newRow("hardinfo not executable") << QStringList{"kinfocenter"} << QStringList{"hardinfo"} << "kinfocenter";
        QTest::newRow("neither") << QStringList{} << QStringList{"hardinfo"} << "";
    }

    void standInNamesTheViewerOnPath()
    {
        QFETCH(QStringList, executables);
        QFETCH(QStringList, plainFiles);
        QFETCH(QString, viewer);
        QTemporaryDir bin;
        for (const QString& name : executables)
            WriteFile(bin.filePath(name), true);
        for (const QString& name : plainFiles)
            WriteFile(bin.filePath(name), false);
        ScopedPath path(QFile::encodeName(bin.path()));

        vexlore::SystemRegistry registry;
        Registry::Key key{};
        QCOMPARE(registry.OpenKey(Registry::LocalMachine, ViewerKey, key), Registry::Success);
        std::array<unsigned char, 1024> data{};
        std::uint32_t size = data.size();
        std::uint32_t type = 0;
        const std::int32_t result = registry.QueryValue(key, "PATH", type, data.data(), size);
        QCOMPARE(registry.CloseKey(key), Registry::Success);

        if (viewer.isEmpty()) {
            QCOMPARE(result, Registry::NotFound);
            return;
        }
        const QByteArray expected = QFile::encodeName(bin.filePath(viewer)) + '\0';
        QCOMPARE(result, Registry::Success);
        QCOMPARE(type, Registry::TypeString);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(data.data()), size), expected);
    }

    void standInAsksForRoomForALongPath()
    {
        QTemporaryDir bin;
        WriteFile(bin.filePath(QStringLiteral("hardinfo")), true);
        ScopedPath path(QFile::encodeName(bin.path()));

        vexlore::SystemRegistry registry;
        Registry::Key key{};
        QCOMPARE(registry.OpenKey(Registry::LocalMachine, ViewerKey, key), Registry::Success);
        std::array<unsigned char, 8> data{};
        std::uint32_t size = data.size();
        std::uint32_t type = 0;
        QCOMPARE(registry.QueryValue(key, "PATH", type, data.data(), size), Registry::MoreData);
        QCOMPARE(size, std::uint32_t(QFile::encodeName(bin.filePath(QStringLiteral("hardinfo"))).size() + 1));
        QCOMPARE(registry.CloseKey(key), Registry::Success);
    }
#endif

    void standInKnowsNothingElse_data()
    {
        QTest::addColumn<std::uint32_t>("root");
        QTest::addColumn<QByteArray>("keyPath");
        QTest::addColumn<QByteArray>("valueName");
        QTest::newRow("folder of MSINFO32.EXE") << Registry::LocalMachine
                                                << QByteArray("SOFTWARE\\Microsoft\\Shared Tools Location")
                                                << QByteArray("MSINFO");
        QTest::newRow("another root") << std::uint32_t(0x80000001) << ViewerKey << QByteArray("PATH");
        QTest::newRow("another value") << Registry::LocalMachine << ViewerKey << QByteArray("Version");
    }

    void standInKnowsNothingElse()
    {
        QFETCH(std::uint32_t, root);
        QFETCH(QByteArray, keyPath);
        QFETCH(QByteArray, valueName);
        vexlore::SystemRegistry registry;
        Registry::Key key{};
        std::int32_t result = registry.OpenKey(root, keyPath, key);
        if (result == Registry::Success) {
            std::array<unsigned char, 1024> data{};
            std::uint32_t size = data.size();
            std::uint32_t type = 0;
            result = registry.QueryValue(key, valueName, type, data.data(), size);
            QCOMPARE(registry.CloseKey(key), Registry::Success);
        }
        QCOMPARE(result, Registry::NotFound);
    }
#endif

    void fileCheck_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("exists");
        QTest::newRow("plain file") << "viewer" << true;
        QTest::newRow("hidden file") << ".viewer" << false;
        QTest::newRow("folder") << "folder" << false;
        QTest::newRow("missing") << "missing" << false;
        QTest::newRow("empty path") << "" << false;
    }

    void fileCheck()
    {
        QFETCH(QString, name);
        QFETCH(bool, exists);
        QTemporaryDir dir;
        WriteFile(dir.filePath(QStringLiteral("viewer")), false);
        WriteFile(dir.filePath(QStringLiteral(".viewer")), false);
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));

        vexlore::DiskFileCheck files;
        QCOMPARE(files.FileExists(name.isEmpty() ? QString() : dir.filePath(name)), exists);
    }

#ifndef _WIN32
    void launcherStartsAProgramByItsPath_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain name") << "viewer";
        // No shell: the whole text is the program's path.
        QTest::newRow("space and semicolon") << "the viewer;exit 1";
    }

    void launcherStartsAProgramByItsPath()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        WriteFile(dir.filePath(name), true);
        vexlore::ProcessLauncher launcher;
        launcher.Start(dir.filePath(name));
    }
#endif

    void launcherFailsOnWhatCannotStart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing file") << "missing";
        QTest::newRow("folder") << "folder";
        QTest::newRow("empty path") << "";
#ifndef _WIN32
        QTest::newRow("file that is not a program") << "notes";
#endif
    }

    void launcherFailsOnWhatCannotStart()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        WriteFile(dir.filePath(QStringLiteral("notes")), false);
        vexlore::ProcessLauncher launcher;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 launcher.Start(name.isEmpty() ? QString() : dir.filePath(name)));
    }
    void pointSizesComeFromTheWidgetsProperty_data()
    {
        QTest::addColumn<QVariant>("windowSize");
        QTest::addColumn<QVariant>("labelSize");
        QTest::newRow("window and label") << QVariant(20.25) << QVariant(14.25);
        QTest::newRow("label only") << QVariant() << QVariant(13.5);
        QTest::newRow("neither") << QVariant() << QVariant();
    }

    void pointSizesComeFromTheWidgetsProperty()
    {
        QFETCH(QVariant, windowSize);
        QFETCH(QVariant, labelSize);
        QWidget window;
        window.setFont(QFont(QStringLiteral("Times New Roman"), 10, QFont::Bold));
        window.setProperty(vexlore::PointSizeProperty, windowSize);
        // The label sits a level down, beside one without the property.
        auto* frame = new QWidget(&window);
        auto* label = new QLabel(frame);
        label->setFont(QFont(QStringLiteral("MS Sans Serif"), 12, QFont::Bold, true));
        label->setProperty(vexlore::PointSizeProperty, labelSize);
        auto* plain = new QLabel(frame);
        plain->setFont(QFont(QStringLiteral("MS Sans Serif"), 11, QFont::Normal));

        vexlore::ApplyPointSizes(window);

        QCOMPARE(window.font().pointSizeF(), windowSize.isValid() ? windowSize.toDouble() : 10.0);
        QCOMPARE(label->font().pointSizeF(), labelSize.isValid() ? labelSize.toDouble() : 12.0);
        QCOMPARE(label->font().family(), QStringLiteral("MS Sans Serif"));
        QVERIFY(label->font().bold());
        QVERIFY(label->font().italic());
        QCOMPARE(plain->font().pointSizeF(), 11.0);
        QVERIFY(!plain->font().bold());
    }
};

QTEST_MAIN(TestPlatformServices)
#include "test_platform_services.moc"
