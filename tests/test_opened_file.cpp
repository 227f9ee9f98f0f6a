/*
 * Checks that opening a path returns promptly and reports what stands there, for plain files,
 * folders, gaps, broken links and FIFOs. Each row supplies a function that puts something at the
 * path, the expected kind and, for unreachable paths, the errno. The test runs that function,
 * opens and looks at the path on a second thread, and gives up after ten seconds. A blocked open
 * thus becomes a failed test and not a hung one.
 */
#include "folder_files.h"

#include "files/file_kind.h"
#include "files/opened_file.h"

#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <filesystem>
#include <future>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

// Opening a file without waiting, whatever stands at its path, and telling what stands there.
class TestOpenedFile : public QObject {
    Q_OBJECT

private slots:
    void openingNeverWaits_data()
    {
        QTest::addColumn<MakeAt>("make");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("error"); // the errno of an unreachable file

        using vexlore::FileKind;
        QTest::newRow("regular file") << MakeAt([](const fs::path& path) { WriteFile(path, "BM"); })
                                      << int(FileKind::RegularFile) << 0;
        QTest::newRow("nothing") << MakeAt([](const fs::path&) {}) << int(FileKind::Missing) << 0;
        QTest::newRow("folder") << MakeAt([](const fs::path& path) { fs::create_directories(path); })
                                << int(FileKind::Folder) << 0;
        QTest::newRow("a file on the way") << MakeAt([](const fs::path& path) {
            // The parent is still an empty folder, so it can be removed and a file put in its
            // place.
            fs::remove(path.parent_path());
            WriteFile(path.parent_path(), "");
        }) << int(FileKind::ParentNotFolder) << 0;
#ifndef _WIN32
        // Opening a FIFO for reading waits for a writer: the open must not, nor the read after it.
        QTest::newRow("FIFO") << MakeAt([](const fs::path& path) { QCOMPARE(mkfifo(path.c_str(), 0600), 0); })
                              << int(FileKind::Special) << 0;
        // The link itself exists, so this is Unreachable with ENOENT and not Missing.
        QTest::newRow("link to nothing") << MakeAt([](const fs::path& path) {
            fs::create_symlink(path.parent_path() / "gone", path);
        }) << int(FileKind::Unreachable) << ENOENT;
        QTest::newRow("loop of links") << MakeAt([](const fs::path& path) {
            // The target is the link's own name, relative to its folder, so following it never
            // ends.
            fs::create_symlink(path.filename(), path);
        }) << int(FileKind::Unreachable) << ELOOP;
#endif
    }

    void openingNeverWaits()
    {
        QFETCH(MakeAt, make);
        QFETCH(int, kind);
        QFETCH(int, error);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const fs::path path = FolderOf(dir) / "Pennox" / "Manitoba.bmp";
        fs::create_directories(path.parent_path());
        make(path);
        // A failed check inside `make` leaves only that lambda, so the test has to stop here
        // itself.
        if (QTest::currentTestFailed())
            return;

        auto opened = std::async(std::launch::async, [&path] {
            const vexlore::OpenedFile file(path);
            return file.Look();
        });
        if (opened.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
#ifndef _WIN32
            // Lets the waiting open go before failing, so that the test ends.
            const int writer = open(path.c_str(), O_WRONLY | O_NONBLOCK);
            // A writer's arrival releases the blocked reader. Without it the future's destructor
            // would wait for the thread forever.
            if (writer >= 0)
                close(writer);
#endif
            QFAIL("opening waited");
        }
        const vexlore::FileLook look = opened.get();
        QCOMPARE(int(look.kind), kind);
        // Rows with 0 leave the error unchecked.
        if (error != 0)
            QCOMPARE(look.error, std::error_code(error, std::generic_category()));
    }
};

QTEST_APPLESS_MAIN(TestOpenedFile)
#include "test_opened_file.moc"
