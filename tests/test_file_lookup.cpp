// Finding a flag picture whatever the letter case and the Unicode normal form of its file name.
#include "quiz_data/clock_random.h"

#include "files/picture_files.h"
#include "platform/file_name_key.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

using namespace vexlore;

namespace {

// Names written out in both normal forms: composed (NFC), as a list typed on most systems holds
// them, and decomposed (NFD), as a folder copied from a Mac does.
const QString QuebecNfc = QStringLiteral("Qu\u00E9bec");
// The accent is U+0301, a combining mark after a plain e, so this string has 7 code units where
// the composed one has 6. The two look the same on screen but are unequal byte for byte, in UTF-8
// 65 CC 81 against C3 A9.
const QString QuebecNfd = QStringLiteral("Que\u0301bec");
const QString IslandNfc = QStringLiteral("\u00CEle-du-Prince-\u00C9douard");
const QString IslandNfd = QStringLiteral("I\u0302le-du-Prince-E\u0301douard");

// toStdString encodes as UTF-8 whatever the system locale, so the tests pass the same bytes on any
// machine.
std::string Utf8(const QString& text)
{
    return text.toStdString();
}

} // namespace

class TestFileLookup : public QObject {
    Q_OBJECT

private slots:
    void flagPicturePath_data()
    {
        QTest::addColumn<QStringList>("files"); // in the picture folder
        QTest::addColumn<QString>("name");      // as the list holds it
        QTest::addColumn<bool>("unicodeKey");   // the program's key, or the default ASCII one
        QTest::addColumn<QString>("expected");  // the file found; empty: none, the asked path

        QTest::newRow("exact name") << QStringList{QuebecNfc + ".bmp"} << QuebecNfc << true << QuebecNfc + ".bmp";
        QTest::newRow("NFC list, NFD folder") << QStringList{QuebecNfd + ".bmp"} << QuebecNfc << true
                                              << QuebecNfd + ".bmp";
        QTest::newRow("NFD list, NFC folder") << QStringList{QuebecNfc + ".bmp"} << QuebecNfd << true
                                              << QuebecNfc + ".bmp";
        QTest::newRow("upper-case file, accent included")
            << QStringList{QStringLiteral("QU\u00C9BEC.BMP")} << QuebecNfc << true << QStringLiteral("QU\u00C9BEC.BMP");
        QTest::newRow("upper-case NFD file") << QStringList{QStringLiteral("QUE\u0301BEC.BMP")} << QuebecNfc << true
                                             << QStringLiteral("QUE\u0301BEC.BMP");
        // toUpper raises the base letters and leaves the combining marks in place, so the file
        // name is still decomposed and the row tests case and normal form together.
        QTest::newRow("two accents, upper-case NFD file")
            << QStringList{IslandNfd.toUpper() + ".BMP"} << IslandNfc << true << IslandNfd.toUpper() + ".BMP";
        QTest::newRow("exact name before a case twin")
            << QStringList{QStringLiteral("QU\u00C9BEC.BMP"), QuebecNfc + ".bmp"} << QuebecNfc << true
            << QuebecNfc + ".bmp";
        // The folder holds two files that look alike. This needs a file system that keeps both
        // normal forms as separate names.
        QTest::newRow("exact name before a normal-form twin")
            << QStringList{QuebecNfc + ".bmp", QuebecNfd + ".bmp"} << QuebecNfd << true << QuebecNfd + ".bmp";
        QTest::newRow("no exact name: the first match in byte order")
            << QStringList{QStringLiteral("qu\u00E9bec.BMP"), QStringLiteral("QUE\u0301BEC.bmp"), QuebecNfd + ".BMP"}
            << QuebecNfc << true << QStringLiteral("QUE\u0301BEC.bmp");
        // Normalising must not go as far as dropping accents: a plain e and an accented one are
        // different letters here.
        QTest::newRow("another letter is no match")
            << QStringList{QStringLiteral("Quebec.bmp")} << QuebecNfc << true << QString();
        QTest::newRow("plain ASCII case still matches")
            << QStringList{QStringLiteral("ALBERTA.BMP")} << QStringLiteral("Alberta") << true
            << QStringLiteral("ALBERTA.BMP");
        // The ASCII key folds A to Z alone. The capital accented letter stays C3 89 and the small
        // one C3 A9, so the keys differ and the lookup falls back to the asked path.
        QTest::newRow("ASCII key: accented capitals are not folded")
            << QStringList{QStringLiteral("QU\u00C9BEC.BMP")} << QuebecNfc << false << QString();
        QTest::newRow("ASCII key: normal forms differ") << QStringList{QuebecNfd + ".bmp"} << QuebecNfc << false
                                                        << QString();
    }

    void flagPicturePath()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, name);
        QFETCH(bool, unicodeKey);
        QFETCH(QString, expected);

#ifdef _WIN32
        QSKIP("Windows file names ignore letter case, accented letters included: names that differ in "
              "case are one file there, and the file system finds the picture before this rule is asked");
#endif
        QTemporaryDir app;
        QVERIFY(QDir(app.path()).mkdir(QStringLiteral("Pennox")));
        // The files stay empty because the result depends on their names alone. They are created
        // before PictureFiles, so it finds them whether it reads the folder early or late.
        for (const QString& file : files) {
            QFile picture(app.filePath(QStringLiteral("Pennox/") + file));
            QVERIFY(picture.open(QIODevice::WriteOnly));
        }
        const vexlore::PictureFiles pictures(std::filesystem::path(Utf8(app.path())),
                                             unicodeKey ? NameKey(FileNameKey) : NameKey(AsciiCaseKey));

        // The name goes in without an extension; the lookup adds .bmp itself, which is why the
        // fallback below is name + ".bmp".
        const std::filesystem::path found = pictures.FlagPicturePath(Utf8(name));
        const QString foundName = QString::fromStdString(found.filename().string());
        if (expected.isEmpty())
            QCOMPARE(foundName, name + ".bmp");
        else
            QCOMPARE(foundName, expected);
        // A match must be a real file, and the fallback path must not exist, so a path that was
        // merely put together cannot pass as a find.
        QCOMPARE(std::filesystem::exists(found), !expected.isEmpty());
    }

    void fileNameKey_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");

        QTest::newRow("NFC and NFD") << QuebecNfc << QuebecNfd << true;
        // The upper-case form is computed from the same string, so both accented capitals and
        // ordinary letters have to fold to one key.
        QTest::newRow("letter case with accents") << IslandNfc << IslandNfc.toUpper() << true;
        QTest::newRow("accent matters") << QuebecNfc << QStringLiteral("Quebec") << false;
        QTest::newRow("spaces matter") << QStringLiteral("Nova Scotia") << QStringLiteral("NovaScotia") << false;
    }

    void fileNameKey()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        // Only equality of the keys is compared, so the key's own spelling, such as upper or lower
        // case, can change without breaking this test.
        QCOMPARE(FileNameKey(Utf8(a)) == FileNameKey(Utf8(b)), same);
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the generated moc code has to be included after
// it, below.
QTEST_MAIN(TestFileLookup)
#include "test_file_lookup.moc"
