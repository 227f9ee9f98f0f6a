/*
 * Checks how a province name leads to a picture file on disk and how that file's double-size
 * version is found. The path tests fill a temporary folder with the row's files, ask for one name
 * under one of two matching rules and compare the path given, which need not exist. Names that
 * could lead out of the picture folder must be refused with a readable message. The last test
 * keeps one lookup object throughout, because its count of folder listings builds up from step to
 * step.
 */
#include "folder_files.h"

#include "failure/failure.h"
#include "files/double_size_lookup.h"
#include "files/file_lookup.h"
#include "files/picture_files.h"
#include "platform/file_name_key.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>

using vexlore::Failure;
using vexlore::FileNameKey;
using vexlore::NameKey;

namespace fs = std::filesystem;

namespace {

// The rule by which a row's names match: the program's own, or the one that folds ASCII letters
// only.
enum class Rule { Program, Ascii };

// Rows carry the rule as a plain int, which the test casts back before calling this.
NameKey KeyOf(Rule rule)
{
    return rule == Rule::Program ? NameKey(FileNameKey) : NameKey(vexlore::AsciiCaseKey);
}

// Names written out in both normal forms: composed (NFC), as a list typed on most systems holds
// them, and decomposed (NFD), as a folder copied from a Mac does.
const QByteArray QuebecNfc = QStringLiteral("Qu\u00E9bec").toUtf8();
// An e followed by a combining accent, so the same word is 8 bytes here and 7 in the composed
// form; comparing bytes would never match them.
const QByteArray QuebecNfd = QStringLiteral("Que\u0301bec").toUtf8();
// Two accented capitals, one of them the first letter, so folding has to work at the start of a
// name as well as inside it.
const QByteArray IslandNfc = QStringLiteral("\u00CEle-du-Prince-\u00C9douard").toUtf8();
const QByteArray IslandNfd = QStringLiteral("I\u0302le-du-Prince-E\u0301douard").toUtf8();

QByteArray Upper(const QByteArray& utf8)
{
    // Goes through QString so that accented letters are raised too. In the decomposed form the e
    // becomes E and the accent after it stays as it is.
    return QString::fromUtf8(utf8).toUpper().toUtf8();
}

} // namespace

// The flag pictures' files: where a name's picture is found, the names refused, and the
// double-size versions.
class TestPictureFiles : public QObject {
    Q_OBJECT

private slots:
    void flagPicturePath_data()
    {
        QTest::addColumn<QByteArrayList>("files"); // in the application folder, UTF-8
        QTest::addColumn<QByteArray>("name");      // as the list holds it
        QTest::addColumn<int>("rule");
        QTest::addColumn<QByteArray>("expected");  // the path given; a file of `files`, or none
        // Whether the row runs on Windows too: there names that differ in letter case are one
        // file, and the file system finds the picture before the name rule is asked.
        QTest::addColumn<bool>("windows");

        const int program = int(Rule::Program);
        const int ascii = int(Rule::Ascii);
        // A missing picture is no error here: the path comes back in its standard spelling and the
        // caller finds out that no file is there.
        QTest::newRow("nothing on disk") << QByteArrayList{} << QByteArray("Alberta") << program
                                         << QByteArray("Pennox/Alberta.bmp") << true;
        QTest::newRow("exact names on disk") << QByteArrayList{"Pennox/Alberta.bmp"} << QByteArray("Alberta") << program
                                             << QByteArray("Pennox/Alberta.bmp") << true;
        // Both parts come back as the disk spells them, not as the list does.
        QTest::newRow("other case on disk") << QByteArrayList{"pennox/ALBERTA.BMP"} << QByteArray("Alberta") << program
                                            << QByteArray("pennox/ALBERTA.BMP") << true;
        // The two parts are settled separately: the folder keeps its spelling on disk, and the
        // name that was not found is added as the list has it.
        QTest::newRow("folder found, file missing") << QByteArrayList{"PENNOX/Yukon.bmp"} << QByteArray("Alberta")
                                                    << program << QByteArray("PENNOX/Alberta.bmp") << true;
        // All five files match by the rule, so only the preference for the exact spelling can
        // decide.
        QTest::newRow("exact name wins")
            << QByteArrayList{"Pennox/Alberta.bmp", "Pennox/ALBERTA.BMP", "Pennox/alberta.bmp", "Pennox/Alberta.BMP",
                              "Pennox/aLBERTA.bmp"}
            << QByteArray("Alberta") << program << QByteArray("Pennox/Alberta.bmp") << true;
        // An empty name is not refused; it simply gives a file name that is all extension.
        QTest::newRow("empty name") << QByteArrayList{} << QByteArray() << program << QByteArray("Pennox/.bmp") << true;
        // Three dots and ".bmp" make four dots in a row. Only "." and ".." are refused as whole
        // names, in the test further down.
        QTest::newRow("dots inside a name") << QByteArrayList{} << QByteArray("...") << program
                                            << QByteArray("Pennox/....bmp") << true;

        // Letter case and the Unicode normal form, by the program's rule.
        QTest::newRow("exact name") << QByteArrayList{"Pennox/" + QuebecNfc + ".bmp"} << QuebecNfc << program
                                    << "Pennox/" + QuebecNfc + ".bmp" << false;
        // The two forms match, and the path keeps the folder's own bytes, since a path rebuilt
        // from the list's bytes might not open.
        QTest::newRow("NFC list, NFD folder") << QByteArrayList{"Pennox/" + QuebecNfd + ".bmp"} << QuebecNfc << program
                                              << "Pennox/" + QuebecNfd + ".bmp" << false;
        QTest::newRow("NFD list, NFC folder") << QByteArrayList{"Pennox/" + QuebecNfc + ".bmp"} << QuebecNfd << program
                                              << "Pennox/" + QuebecNfc + ".bmp" << false;
        QTest::newRow("upper-case file, accent included") << QByteArrayList{"Pennox/" + Upper(QuebecNfc) + ".BMP"}
                                                          << QuebecNfc << program
                                                          << "Pennox/" + Upper(QuebecNfc) + ".BMP" << false;
        // Letter case and normal form differ at once, so the rule has to level both in one
        // comparison.
        QTest::newRow("upper-case NFD file") << QByteArrayList{"Pennox/" + Upper(QuebecNfd) + ".BMP"} << QuebecNfc
                                             << program << "Pennox/" + Upper(QuebecNfd) + ".BMP" << false;
        QTest::newRow("two accents, upper-case NFD file") << QByteArrayList{"Pennox/" + Upper(IslandNfd) + ".BMP"}
                                                          << IslandNfc << program
                                                          << "Pennox/" + Upper(IslandNfd) + ".BMP" << false;
        // The exact file is written second, so being created first does not help the other one.
        QTest::newRow("exact name before a case twin")
            << QByteArrayList{"Pennox/" + Upper(QuebecNfc) + ".BMP", "Pennox/" + QuebecNfc + ".bmp"} << QuebecNfc
            << program << "Pennox/" + QuebecNfc + ".bmp" << false;
        QTest::newRow("exact name before a normal-form twin")
            << QByteArrayList{"Pennox/" + QuebecNfc + ".bmp", "Pennox/" + QuebecNfd + ".bmp"} << QuebecNfd << program
            << "Pennox/" + QuebecNfd + ".bmp" << false;
        // All three match and none is exact. In byte order "QU" (51 55) comes before "Qu" (51 75),
        // and both before "qu" (71), so the upper-case file wins although it was written second.
        QTest::newRow("no exact name: the first match in byte order")
            << QByteArrayList{"Pennox/" + QStringLiteral("qu\u00E9bec").toUtf8() + ".BMP",
                              "Pennox/" + Upper(QuebecNfd) + ".bmp", "Pennox/" + QuebecNfd + ".BMP"}
            << QuebecNfc << program << "Pennox/" + Upper(QuebecNfd) + ".bmp" << false;
        // The accent is part of the letter, so the plain "Quebec" file is passed over and the
        // standard path is given.
        QTest::newRow("another letter is no match") << QByteArrayList{"Pennox/Quebec.bmp"} << QuebecNfc << program
                                                    << "Pennox/" + QuebecNfc + ".bmp" << false;
        QTest::newRow("plain ASCII case still matches") << QByteArrayList{"Pennox/ALBERTA.BMP"} << QByteArray("Alberta")
                                                        << program << QByteArray("Pennox/ALBERTA.BMP") << false;

        // The rule that folds ASCII letters only, and the bytes of no other letter.
        QTest::newRow("ASCII rule: UTF-8 name") << QByteArrayList{"Pennox/qu\xC3\xA9" "bec.bmp"}
                                                << QByteArray("QU\xC3\xA9" "BEC") << ascii
                                                << QByteArray("Pennox/qu\xC3\xA9" "bec.bmp") << true;
        // The capital is C3 89 and the small letter C3 A9. This rule leaves both bytes alone, so
        // the names differ. The literals are split because "bec" would otherwise be read as more
        // hex digits.
        QTest::newRow("ASCII rule: accented capital not folded") << QByteArrayList{"Pennox/qu\xC3\xA9" "bec.bmp"}
                                                                 << QByteArray("QU\xC3\x89" "BEC") << ascii
                                                                 << QByteArray("Pennox/QU\xC3\x89" "BEC.bmp") << true;
        QTest::newRow("ASCII rule: accented capitals are not folded")
            << QByteArrayList{"Pennox/" + Upper(QuebecNfc) + ".BMP"} << QuebecNfc << ascii
            << "Pennox/" + QuebecNfc + ".bmp" << false;
        // This rule knows nothing of normal forms, so the 7-byte and the 8-byte spelling stay two
        // names.
        QTest::newRow("ASCII rule: normal forms differ") << QByteArrayList{"Pennox/" + QuebecNfd + ".bmp"} << QuebecNfc
                                                         << ascii << "Pennox/" + QuebecNfc + ".bmp" << false;
    }

    void flagPicturePath()
    {
        QFETCH(QByteArrayList, files);
        QFETCH(QByteArray, name);
        QFETCH(int, rule);
        QFETCH(QByteArray, expected);
        QFETCH(bool, windows);
#ifdef _WIN32
        if (!windows)
            QSKIP("Windows file names ignore letter case, accented letters included: names that differ in "
                  "case are one file there, and the file system finds the picture before this rule is asked");
#else
        Q_UNUSED(windows);
#endif
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const fs::path appFolder = FolderOf(dir);
        for (const QByteArray& file : files)
            WriteFile(appFolder / Utf8Path(file), "BM");

        const vexlore::PictureFiles pictures(appFolder, KeyOf(Rule(rule)));
        const fs::path actual = pictures.FlagPicturePath(name.toStdString());
        // Rows write their paths with forward slashes; this turns them into the system's own
        // separators before comparing.
        const fs::path wanted = appFolder / Utf8Path(expected).make_preferred();
        QVERIFY2(Shown(actual).compare(Shown(wanted), FileNameCase) == 0,
                 qPrintable(Shown(actual) + " is not " + Shown(wanted)));
#ifndef _WIN32
        // The path must exist exactly when the row expects one of its own files. This is left out
        // on Windows, where a path that differs only in letter case would open the file as well.
        QCOMPARE(fs::exists(actual), files.contains(expected));
#endif
    }

    void refusesNamesLeavingFolder_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("shownAs");

        QTest::newRow("parent then name") << QByteArray("../x") << "../x";
        QTest::newRow("slash") << QByteArray("a/b") << "a/b";
        // Refused on every system, even where a backslash is an ordinary character in a file name.
        QTest::newRow("backslash") << QByteArray("a\\b") << "a\\b";
        QTest::newRow("dot") << QByteArray(".") << ".";
        QTest::newRow("dot dot") << QByteArray("..") << "..";
        // The length is given because the text would otherwise end at the NUL. The message has to
        // show that byte as a backslash and a zero.
        QTest::newRow("NUL") << QByteArray("a\0b", 3) << "a\\0b";
    }

    void refusesNamesLeavingFolder()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, shownAs);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const fs::path appFolder = FolderOf(dir);
        const vexlore::PictureFiles pictures(appFolder, FileNameKey);

        try {
            // Only the exception matters here, so the path is dropped on purpose.
            static_cast<void>(pictures.FlagPicturePath(name.toStdString()));
            QFAIL("a name leading outside the picture folder was accepted");
        } catch (const Failure& error) {
            const std::string message = error.what();
            // A raw NUL would cut the message short wherever it is read as a C string.
            QVERIFY(message.find('\0') == std::string::npos);
            const QString text = QString::fromStdString(message);
            QVERIFY2(text.contains("\"" + shownAs + "\""), qPrintable(text));
            // The message names the picture folder as well as the refused name, both in quotes.
            QVERIFY2(text.contains("\"" + Shown(appFolder / "Pennox") + "\""), qPrintable(text));
        }
        // The folder was empty from the start, so the name was refused without a picture folder on
        // disk, and none was created on the way.
        QVERIFY(fs::is_empty(appFolder));
    }

    // Every picture of a folder asked for costs one listing of it, found or not; a change to the
    // folder is seen at the next picture.
    void findsDoubleSizeWithOneListing()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const fs::path folder = FolderOf(dir) / "Pennox";
        // Yukon's version differs in letter case, so it has to be found by the name rule; Nunavut
        // has no version yet.
        for (const char* name : {"Alberta.bmp", "Alberta@2x.bmp", "Yukon.bmp", "YUKON@2X.BMP", "Nunavut.bmp"})
            WriteFile(folder / name, "BM");

        vexlore::DoubleSizeLookup lookup(FileNameKey);
        // Three rounds of two pictures make six requests, and the listing made for the first has
        // to serve them all.
        for (int round = 0; round < 3; ++round) {
            QCOMPARE(lookup.Find(folder / "Alberta.bmp"), folder / "Alberta@2x.bmp");
            const QString yukon = Shown(lookup.Find(folder / "Yukon.bmp"));
            QVERIFY2(yukon.compare(Shown(folder / "YUKON@2X.BMP"), FileNameCase) == 0, qPrintable(yukon));
        }
        // Versions found cost the first listing only.
        QCOMPARE(lookup.ListingsMade(), 1);
        // No version gives an empty path. A miss is not answered from the earlier listing: it
        // lists the folder again, which takes the count from 1 to 2.
        QCOMPARE(lookup.Find(folder / "Nunavut.bmp"), fs::path());
        QCOMPARE(lookup.ListingsMade(), 2);

        // A folder that does not exist gives the same empty path and no exception.
        QCOMPARE(lookup.Find(FolderOf(dir) / "Missing" / "Alberta.bmp"), fs::path());

        // A version added while the folder's time is put back, as some copy tools do, is found at
        // the next picture all the same.
        const fs::file_time_type before = fs::last_write_time(folder);
#ifdef _WIN32
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
#endif
        WriteFile(folder / "Nunavut@2x.bmp", "BM");
        std::error_code putBack;
        // With the old time back in place, the folder's time no longer shows that a file was
        // added, so a lookup relying on it alone would miss the new version.
        fs::last_write_time(folder, before, putBack);
        // Skipping ends the test here, so the two checks below run only where the time was really
        // put back.
        if (putBack)
            QSKIP("this system's C++ library cannot set a folder's time");
        QCOMPARE(lookup.Find(folder / "Nunavut.bmp"), folder / "Nunavut@2x.bmp");
        // Versions found before the change must still be found after it.
        QCOMPARE(lookup.Find(folder / "Alberta.bmp"), folder / "Alberta@2x.bmp");
    }
};

// Nothing here needs an application object, so none is created.
QTEST_APPLESS_MAIN(TestPictureFiles)
#include "test_picture_files.moc"
