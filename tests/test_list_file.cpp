/*
 * Exercises ReadListFile against real files, each case in a fresh temporary folder that
 * QTemporaryDir deletes when the test function returns, so no row sees another's lists. The
 * data-driven tests take their rows from the function of the same name ending in _data. Successful
 * reads are checked through the returned names; failing ones through the text of the caught
 * Failure, so its wording is part of what is tested.
 */
#include "folder_files.h"

#include "failure/failure.h"
#include "files/list_file.h"
#include "platform/file_name_key.h"

#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <string>
#include <vector>

using vexlore::Failure;
using vexlore::FileNameKey;
using vexlore::ReadListFile;

namespace fs = std::filesystem;

// Reading the province list: finding it by the program's name rule, the preferred list, and the
// failures that name the list and what is wrong with it.
class TestListFile : public QObject {
    Q_OBJECT

private slots:
    void findsListWhateverCase_data()
    {
        QTest::addColumn<QString>("onDisk");
        QTest::addColumn<QString>("asked");

        // In each row the two names differ only in case, so on a case-sensitive file system an
        // exact lookup of the asked name would find nothing.
        QTest::newRow("lower case on disk") << "provinces.txt" << "Provinces.txt";
        QTest::newRow("capital on disk") << "Provinces.txt" << "provinces.txt";
        QTest::newRow("upper case on disk") << "PROVINCES.TXT" << "Provinces.txt";
    }

    void findsListWhateverCase()
    {
        QFETCH(QString, onDisk);
        QFETCH(QString, asked);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        WriteFile(FolderOf(dir) / onDisk.toStdString(), NumberedNames(13));

        const std::vector<std::string> names = ReadListFile(FolderOf(dir), asked.toStdString(), "", FileNameKey, 13);
        // The count and both ends are checked: 13 names run from index 0 to 12, so a dropped first
        // or last line, or a shifted list, shows up here.
        QCOMPARE(names.size(), std::size_t(13));
        QCOMPARE(names[0], std::string("Name 0"));
        QCOMPARE(names[12], std::string("Name 12"));
    }

    void missingListNamesPath()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        try {
            static_cast<void>(ReadListFile(FolderOf(dir), "Provinces.txt", "", FileNameKey, 13));
            // QFAIL records the failure and returns from the test function, so the checks in the
            // handler run only when the read threw.
            QFAIL("a missing list was read");
        } catch (const Failure& error) {
            const QString message = QString::fromUtf8(error.what());
            const QString path = Shown(FolderOf(dir) / "Provinces.txt");
            // The surrounding quotes make this match the whole path, not just the beginning of a
            // longer one.
            QVERIFY2(message.contains("\"" + path + "\""), qPrintable(message));
            QVERIFY2(message.contains("could not be opened: File not found."), qPrintable(message));
        }
    }

    void shortListSaysHowMany_data()
    {
        QTest::addColumn<int>("names");
        QTest::addColumn<QString>("says");

        // The rows cover the three wordings, for none, one and several names; 12 is also the
        // boundary, one short of the 13 required.
        QTest::newRow("empty file") << 0 << "holds no names; it needs 13.";
        QTest::newRow("one name") << 1 << "holds only 1 name; it needs 13.";
        QTest::newRow("twelve names") << 12 << "holds only 12 names; it needs 13.";
    }

    void shortListSaysHowMany()
    {
        QFETCH(int, names);
        QFETCH(QString, says);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const fs::path path = FolderOf(dir) / "provinces.txt";
        WriteFile(path, NumberedNames(names));

        try {
            static_cast<void>(ReadListFile(FolderOf(dir), "Provinces.txt", "", FileNameKey, 13));
            QFAIL("a short list was accepted");
        } catch (const Failure& error) {
            const QString message = QString::fromUtf8(error.what());
            // The file is written as provinces.txt but asked for as Provinces.txt, so FileNameCase
            // decides whether the message may spell the path in the other case.
            QVERIFY2(message.contains("\"" + Shown(path) + "\"", FileNameCase), qPrintable(message));
            QVERIFY2(message.endsWith(says), qPrintable(message));
        }
    }

    void preferredListGivesWayOnlyWhenMissing_data()
    {
        QTest::addColumn<MakeAt>("make");        // what stands at Provinces_fr.txt
        QTest::addColumn<bool>("englishThere");  // Provinces.txt holds the 13 names
        QTest::addColumn<QString>("failure");    // the message, "{fr}" and "{en}" standing for the lists' paths

        const MakeAt french = [](const fs::path& path) { WriteFile(path, NumberedNames(13)); };
        QTest::newRow("French list there") << french << true << QString();
        QTest::newRow("no French list") << MakeAt([](const fs::path&) {}) << true << QString();
        // A folder occupies the preferred name, so that name is not missing: the read must fail
        // even though the English list is there.
        QTest::newRow("French list a folder") << MakeAt([](const fs::path& path) { fs::create_directories(path); }) << true
                                              << "The province list \"{fr}\" could not be opened: it is a folder.";
        QTest::newRow("neither list")
            << MakeAt([](const fs::path&) {}) << false
            << "Neither the province list \"{fr}\" nor \"{en}\" could be opened: File not found.";
#ifndef _WIN32
        // The link itself exists while its target does not. This must count as a broken preferred
        // list, not an absent one, so the English list is not used.
        QTest::newRow("French list a link to nothing")
            << MakeAt([](const fs::path& path) { fs::create_symlink(path.parent_path() / "gone.txt", path); }) << true
            << "The province list \"{fr}\" could not be opened: No such file or directory.";
        // The target is the link's own bare file name, resolved relative to its folder, so
        // following it leads back to itself.
        QTest::newRow("French list a loop of links")
            << MakeAt([](const fs::path& path) { fs::create_symlink(path.filename(), path); }) << true
            << "The province list \"{fr}\" could not be opened: Too many levels of symbolic links.";
#endif
    }

    void preferredListGivesWayOnlyWhenMissing()
    {
        QFETCH(MakeAt, make);
        QFETCH(bool, englishThere);
        QFETCH(QString, failure);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const fs::path english = FolderOf(dir) / "Provinces.txt";
        const fs::path french = FolderOf(dir) / "Provinces_fr.txt";
        // One distinct first line plus 12 numbered names makes the required 13, and lets the first
        // name tell which list was read.
        if (englishThere)
            WriteFile(english, "English\n" + NumberedNames(12));
        make(french);
        failure.replace("{fr}", Shown(french)).replace("{en}", Shown(english));

        // Stays empty when the read succeeds, so the single comparison with the expected text
        // catches both an unexpected failure and an unexpected success.
        QString message;
        std::vector<std::string> names;
        try {
            names = ReadListFile(FolderOf(dir), "Provinces.txt", "Provinces_fr.txt", FileNameKey, 13);
        } catch (const Failure& error) {
            message = QString::fromUtf8(error.what());
        }
        QCOMPARE(message, failure);
        if (failure.isEmpty()) {
            // True only for the row that wrote a French list; with nothing at that path it is
            // false, and the first name must be "English".
            const bool frenchRead = fs::is_regular_file(french);
            QCOMPARE(names.at(0), std::string(frenchRead ? "Name 0" : "English"));
        }
    }
};

QTEST_APPLESS_MAIN(TestListFile)
#include "test_list_file.moc"
