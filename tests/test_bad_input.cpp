#include "learn1_driver.h"

#include "exercises/flag_picture.h"
#include "platform/application_folder.h"
#include "platform/failure_report.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QtEndian>

#include <functional>
#include <stdexcept>

#ifdef Q_OS_LINUX
#include <fstream>

#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

// What a row does to the application folder, a copy of the default data, before the program
// reads it. In a row's names and failure text, "{app}" stands for that folder.
using Setup = std::function<void(AppFixture&)>;

const QString StartMessage = QStringLiteral("Click on NEXT to Continue");
const QString AppMark = QStringLiteral("{app}");
constexpr int MiB = 1024 * 1024;

// `names` as list lines in UTF-8, each ended by `lineEnd`.
QByteArray Lines(const QStringList& names, const QByteArray& lineEnd = "\n")
{
    QByteArray lines;
    for (const QString& name : names)
        lines += name.toUtf8() + lineEnd;
    return lines;
}

// The default names with the one at `position` replaced.
QStringList Replaced(qsizetype position, const QString& name)
{
    QStringList names = DefaultNames;
    names[position] = name;
    return names;
}

Setup List(const QByteArray& content)
{
    return [content](AppFixture& app) { app.WriteList(content); };
}

// A list of `head` followed by `times` copies of `chunk`, written a chunk at a time so that
// making a huge list holds no more than one chunk.
Setup HugeList(const QByteArray& head, const QByteArray& chunk, int times)
{
    return [=](AppFixture& app) {
        QFile file(app.FilePath(QStringLiteral("Provinces.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(head), head.size());
        for (int k = 0; k < times; ++k)
            QCOMPARE(file.write(chunk), chunk.size());
    };
}

// The list names `name` in place of Manitoba, and Manitoba's flag is copied to each of
// `decoys` (relative to the application folder): the files the name would reach if the
// program opened it, so that opening it would make the run succeed.
Setup UnsafeName(const QString& name, const QStringList& decoys)
{
    return [=](AppFixture& app) {
        app.WriteList(Lines(Replaced(2, QString(name).replace(AppMark, app.Path()))));
        // A decoy already there is kept: on Windows "Pennox/..\\Outside.bmp" is Outside.bmp itself.
        for (const QString& decoy : decoys) {
            const QString target = app.FilePath(decoy);
            const QString flag = app.FilePath(QStringLiteral("Pennox/Manitoba.bmp"));
            QVERIFY2(QFile::exists(target) || QFile::copy(flag, target), qPrintable(decoy));
        }
    };
}

// Manitoba's flag, the third one shown, replaced by `change` applied to its bytes.
Setup ChangedPicture(std::function<QByteArray(const QByteArray&)> change)
{
    return [change](AppFixture& app) {
        const QString picture = QStringLiteral("Pennox/Manitoba.bmp");
        app.WriteFile(picture, change(app.ReadFile(picture)));
    };
}

// The bitmap's header changed to claim width x height pixels; the pixels stay as they are.
QByteArray ClaimingSize(QByteArray bitmap, qint32 width, qint32 height)
{
    qToLittleEndian(width, bitmap.data() + 18);
    qToLittleEndian(height, bitmap.data() + 22);
    return bitmap;
}

QByteArray AsPng(const QByteArray& bitmap)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage::fromData(bitmap, "BMP").save(&buffer, "PNG");
    return png;
}

// Every byte value, as a binary file holds them.
QByteArray AllBytes()
{
    QByteArray bytes;
    for (int c = 0; c < 256; ++c)
        bytes += static_cast<char>(c);
    return bytes;
}

// The headers of a BMP picture, for pictures built byte by byte.
struct BitmapLayout {
    quint32 infoSize; // 12, 40, 108 or 124
    quint16 bitsPerPixel;
    quint32 compression; // 0 or 3 (bit fields)
    quint32 colours;     // palette entries
    bool topDown;
};

// A 5 x 3 picture of the given layout, whole: its rows padded as the format wants.
QByteArray Bitmap(const BitmapLayout& layout)
{
    constexpr qint32 Width = 5;
    constexpr qint32 Height = 3;
    const bool core = layout.infoSize == 12;
    const quint32 fieldMasks = layout.infoSize == 40 && layout.compression == 3 ? 12 : 0;
    const quint32 paletteLength = layout.colours * (core ? 3 : 4);
    const quint32 rowLength = (Width * layout.bitsPerPixel + 31) / 32 * 4;
    const quint32 pixelsOffset = 14 + layout.infoSize + fieldMasks + paletteLength;

    QByteArray bitmap;
    QDataStream out(&bitmap, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    out << quint32(pixelsOffset + rowLength * Height) << quint32(0) << pixelsOffset;
    if (core) {
        out << layout.infoSize << quint16(Width) << quint16(Height) << quint16(1) << layout.bitsPerPixel;
    } else {
        out << layout.infoSize << Width << (layout.topDown ? -Height : Height) << quint16(1) << layout.bitsPerPixel
            << layout.compression << rowLength * Height << qint32(2835) << qint32(2835) << layout.colours
            << quint32(0);
    }
    const bool sixteen = layout.bitsPerPixel == 16;
    const quint32 masks[] = {sixteen ? 0xF800u : 0xFF0000u, sixteen ? 0x07E0u : 0xFF00u, sixteen ? 0x1Fu : 0xFFu};
    if (fieldMasks > 0 || layout.infoSize > 40) {
        for (const quint32 mask : masks)
            out << mask;
    }
    if (layout.infoSize > 40) {
        out << quint32(0xFF000000u); // alpha
        bitmap.append(layout.infoSize - 56, '\0'); // colour space, end points, gamma and the rest
        out.device()->seek(bitmap.size());
    }
    for (quint32 c = 0; c < paletteLength; ++c)
        out << quint8(c * 37);
    for (quint32 b = 0; b < rowLength * Height; ++b)
        out << quint8(b * 11 + 1);
    return bitmap;
}

// The memory the process holds now, and the most it has held at once so far, in MiB; 0 where
// they cannot be told.
double ResidentMiB()
{
#ifdef Q_OS_LINUX
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / MiB;
#else
    return 0;
#endif
}

double PeakResidentMiB()
{
#ifdef Q_OS_LINUX
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024; // ru_maxrss is in KiB
#else
    return 0;
#endif
}

// The most a row that must stay small may hold at once beyond what the process held before it.
constexpr double SmallRiseMiB = 32;

} // namespace

Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(BitmapLayout)

// The program under bad list files and picture folders: each one is read correctly, or
// reported in one message that names the file and the fault, after which the program ends.
class TestBadInput : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Fonts, styles and image readers cost memory on first use; paying that here keeps it
        // out of the memory figure of whichever row comes first.
        Learn1 learn1;
        learn1.Start();
        for (int k = 0; k < 13; ++k)
            learn1.Next();
    }

    void readsOrFails_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QStringList>("names"); // the list as read; none when it cannot be read
        QTest::addColumn<QString>("failure");   // the one failure message; none when all 13 flags show
        QTest::addColumn<bool>("staysSmall");   // must not add much to the process's peak memory

        const QString list = QStringLiteral("The province list \"{app}/Provinces.txt\"");
        const QString picture = QStringLiteral("The flag picture \"{app}/Pennox/%1.bmp\" could not be loaded: %2.");
        const QString refusal = QStringLiteral("The province name \"%1\" cannot name a flag picture, because it "
                                               "would lead outside the picture folder \"{app}/Pennox\".");
        const QStringList quebec = Replaced(10, QStringLiteral("Québec"));
        // The French name's picture is among the default ones; the English one goes.
        const Setup quebecPicture = [](AppFixture& app) {
            QVERIFY(QFile::exists(app.FilePath(QStringLiteral("Pennox/Québec.bmp"))));
            QVERIFY(QFile::remove(app.FilePath(QStringLiteral("Pennox/Quebec.bmp"))));
        };
        const QString withNul = QStringLiteral("Manitoba.bmp") + QChar(0);

        // The list file
        QTest::newRow("no list")
            << Setup([](AppFixture& app) { QVERIFY(QFile::remove(app.FilePath(QStringLiteral("Provinces.txt")))); })
            << QStringList() << list + " could not be opened: No such file or directory." << false;
        QTest::newRow("no names")
            << List("") << QStringList() << list + " holds no names; it needs 13." << false;
        QTest::newRow("1 name")
            << List("Alberta\n") << QStringList() << list + " holds only 1 name; it needs 13." << false;
        QTest::newRow("12 names")
            << List(Lines(DefaultNames.first(12))) << QStringList() << list + " holds only 12 names; it needs 13."
            << false;
        QTest::newRow("one line, commas")
            << List(DefaultNames.join(QStringLiteral(", ")).toUtf8() + "\n") << DefaultNames << QString() << false;
        QTest::newRow("quoted name with a comma")
            << Setup([](AppFixture& app) {
                   app.WriteList(Lines(Replaced(4, QStringLiteral("\"Newfoundland, Labrador\""))));
                   QVERIFY(QFile::copy(app.FilePath(QStringLiteral("Pennox/Newfoundland and Labrador.bmp")),
                                       app.FilePath(QStringLiteral("Pennox/Newfoundland, Labrador.bmp"))));
               })
            << Replaced(4, QStringLiteral("Newfoundland, Labrador")) << QString() << false;
        // An empty name's picture is the picture folder's ".bmp".
        QTest::newRow("blank lines among the first 13")
            << List(Lines(QStringList{"Alberta", "", "  "} + DefaultNames.mid(1)))
            << QStringList{"Alberta", "", ""} + DefaultNames.mid(1, 10) << picture.arg(QString(), "File not found")
            << false;
        QTest::newRow("UTF-8 byte order mark")
            << List("\xEF\xBB\xBF" + Lines(DefaultNames)) << DefaultNames << QString() << false;
        QTest::newRow("CR LF")
            << List(Lines(DefaultNames, "\r\n")) << DefaultNames << QString() << false;
        QTest::newRow("Québec in Windows-1252")
            << Setup([quebecPicture](AppFixture& app) {
                   app.WriteList(Lines(DefaultNames).replace("Quebec", QByteArray("Qu\xE9") + "bec"));
                   quebecPicture(app);
               })
            << quebec << QString() << false;
        QTest::newRow("Québec in UTF-8")
            << Setup([quebecPicture, quebec](AppFixture& app) {
                   app.WriteList(Lines(quebec));
                   quebecPicture(app);
               })
            << quebec << QString() << false;
        QTest::newRow("binary tail")
            << List(Lines(DefaultNames) + AllBytes().repeated(4)) << DefaultNames << QString() << false;
        // Past the 13th name, lines too long to be names: reading on would fail.
        QTest::newRow("100 MB list")
            << HugeList(Lines(DefaultNames), (QByteArray(1023, 'x') + '\n').repeated(1024), 100) << DefaultNames
            << QString() << true;
        QTest::newRow("100 MB line")
            << HugeList(QByteArray(), QByteArray(MiB, 'x'), 100) << QStringList()
            << "Item 1 of the province list \"{app}/Provinces.txt\" is longer than 255 bytes, too long to name a flag "
               "picture."
            << true;

        // Names that would lead outside the picture folder
        QTest::newRow("name with /")
            << UnsafeName("../Outside", {"Outside.bmp"}) << Replaced(2, "../Outside") << refusal.arg("../Outside")
            << false;
        QTest::newRow("name with \\")
            << UnsafeName("..\\Outside", {"Outside.bmp", "Pennox/..\\Outside.bmp"}) << Replaced(2, "..\\Outside")
            << refusal.arg("..\\Outside") << false;
        QTest::newRow("absolute name")
            << UnsafeName("{app}/Outside", {"Outside.bmp"}) << Replaced(2, "{app}/Outside")
            << refusal.arg("{app}/Outside") << false;
        QTest::newRow("name ..")
            << UnsafeName("..", {"Pennox/...bmp"}) << Replaced(2, "..") << refusal.arg("..") << false;
        // Cut at the NUL, the path would be Manitoba's own flag.
        QTest::newRow("name with NUL")
            << UnsafeName(withNul, {}) << Replaced(2, withNul) << refusal.arg("Manitoba.bmp\\0") << false;

        // The pictures
        QTest::newRow("missing picture")
            << Setup([](AppFixture& app) {
                   QVERIFY(QFile::remove(app.FilePath(QStringLiteral("Pennox/Manitoba.bmp"))));
               })
            << DefaultNames << picture.arg("Manitoba", "File not found") << false;
        QTest::newRow("0-byte picture")
            << ChangedPicture([](const QByteArray&) { return QByteArray(); }) << DefaultNames
            << picture.arg("Manitoba", "Unsupported image format") << false;
        QTest::newRow("picture cut in half")
            << ChangedPicture([](const QByteArray& bitmap) { return bitmap.first(bitmap.size() / 2); })
            << DefaultNames << picture.arg("Manitoba", "File is truncated (23967 of 47934 bytes)") << false;
        QTest::newRow("picture cut in its header")
            << ChangedPicture([](const QByteArray& bitmap) { return bitmap.first(30); }) << DefaultNames
            << picture.arg("Manitoba", "Unable to read image data") << false;
        QTest::newRow("header claims 60000 x 60000")
            << ChangedPicture([](const QByteArray& bitmap) { return ClaimingSize(bitmap, 60000, 60000); })
            << DefaultNames << picture.arg("Manitoba", "Unable to read image data") << true;
        QTest::newRow("PNG named .bmp")
            << ChangedPicture(AsPng) << DefaultNames << QString() << false;
    }

    void readsOrFails()
    {
        QFETCH(Setup, setup);
        QFETCH(QStringList, names);
        QFETCH(QString, failure);
        QFETCH(bool, staysSmall);

        Learn1 learn1(false);
        setup(learn1.app);
        if (QTest::currentTestFailed())
            return;
        for (QString& name : names)
            name.replace(AppMark, learn1.app.Path());
        failure.replace(AppMark, learn1.app.Path());

        RecordingMessages& messages = learn1.main.fake.messages;
        const QList<int>& ends = learn1.main.fake.programEnd.statuses;
        bool endBeforeMessage = false;
        messages.onShow = [&](const QString&) { endBeforeMessage = endBeforeMessage || !ends.isEmpty(); };

        // The process's peak after the row is at least the row's own peak; taken from what the
        // process holds before the row, it bounds what the row added.
        const double residentBefore = ResidentMiB();
        int flagsShown = 0;
        if (learn1.TryOpen()) {
            QStringList read;
            for (int i = 0; i < 13; ++i)
                read << QString::fromStdString(learn1.Quiz().ProvinceNames[i]);
            QCOMPARE(read, names);

            learn1.Start();
            auto* image = learn1.Control<QLabel>("Image2");
            // The real program ends at a failure; here the fake end returns, so the run stops.
            for (int k = 0; k < 13 && messages.failures.isEmpty(); ++k) {
                image->clear();
                learn1.Next();
                if (messages.failures.isEmpty()) {
                    QCOMPARE(learn1.Name(), names[k]);
                    QVERIFY(learn1.HasPicture());
                    ++flagsShown;
                }
            }
            QCOMPARE(messages.shown, QStringList{StartMessage});
        } else {
            QVERIFY2(names.isEmpty(), "the list was not read");
            QCOMPARE(messages.shown, QStringList());
        }
        const double peakRise = PeakResidentMiB() - residentBefore;

        if (failure.isEmpty()) {
            QCOMPARE(messages.failures, QStringList());
            QCOMPARE(flagsShown, 13);
            QCOMPARE(ends, QList<int>());
        } else {
            QCOMPARE(messages.failures, QStringList{failure});
            QCOMPARE(ends, QList<int>{vexlore::FailureExitStatus});
            QVERIFY(!endBeforeMessage);
        }
        if (staysSmall)
            QVERIFY2(peakRise < SmallRiseMiB, qPrintable(QStringLiteral("peak memory rose by %1 MiB").arg(peakRise)));
    }

    void bitmapsLoadOnlyWhole_data()
    {
        QTest::addColumn<BitmapLayout>("layout");
        QTest::newRow("1-bit") << BitmapLayout{40, 1, 0, 2, false};
        QTest::newRow("4-bit") << BitmapLayout{40, 4, 0, 16, false};
        QTest::newRow("8-bit") << BitmapLayout{40, 8, 0, 256, false};
        QTest::newRow("16-bit") << BitmapLayout{40, 16, 0, 0, false};
        QTest::newRow("24-bit") << BitmapLayout{40, 24, 0, 0, false};
        QTest::newRow("32-bit") << BitmapLayout{40, 32, 0, 0, false};
        QTest::newRow("16-bit bit fields") << BitmapLayout{40, 16, 3, 0, false};
        QTest::newRow("32-bit bit fields, version 4 header") << BitmapLayout{108, 32, 3, 0, false};
        QTest::newRow("24-bit, version 5 header") << BitmapLayout{124, 24, 0, 0, false};
        QTest::newRow("24-bit top-down") << BitmapLayout{40, 24, 0, 0, true};
        QTest::newRow("8-bit, oldest header") << BitmapLayout{12, 8, 0, 256, false};
        QTest::newRow("24-bit, oldest header") << BitmapLayout{12, 24, 0, 0, false};
    }

    // A whole picture of any uncompressed layout loads; one byte short, it is refused rather
    // than shown with a row that was never read.
    void bitmapsLoadOnlyWhole()
    {
        QFETCH(BitmapLayout, layout);
        AppFixture app;
        const QByteArray whole = Bitmap(layout);
        const QString path = app.FilePath(QStringLiteral("Pennox/Manitoba.bmp"));
        QLabel image;

        app.WriteFile(QStringLiteral("Pennox/Manitoba.bmp"), whole);
        vexlore::LoadPicture(image, vexlore::ToPath(path));
        QCOMPARE(image.pixmap().size(), QSize(5, 3));

        image.clear();
        app.WriteFile(QStringLiteral("Pennox/Manitoba.bmp"), whole.chopped(1));
        try {
            vexlore::LoadPicture(image, vexlore::ToPath(path));
            QFAIL("a picture one byte short was loaded");
        } catch (const std::runtime_error& failure) {
            const QString expected = QStringLiteral("The flag picture \"%1\" could not be loaded: "
                                                    "File is truncated (%2 of %3 bytes).");
            QCOMPARE(QString::fromUtf8(failure.what()), expected.arg(path).arg(whole.size() - 1).arg(whole.size()));
        }
        QVERIFY(image.pixmap().isNull());
    }
};

QTEST_MAIN(TestBadInput)
#include "test_bad_input.moc"
