#include "learn1_driver.h"
#include "message_texts.h"

#include "exercises/flag_pictures.h"
#include "exercises/matching.h"
#include "exercises/self_test.h"
#include "failure/failure.h"
#include "platform/application_folder.h"
#include "platform/failure_report.h"
#include "platform/file_name_key.h"
#include "widgets/control_state.h"

#include <QBuffer>
#include <QDir>
#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QLoggingCategory>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTransform>
#include <QtEndian>

#include <functional>
#include <stdexcept>
#include <string_view>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#ifdef Q_OS_LINUX
#include <fstream>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

// What a row does to the application folder, a copy of the default data, before the program
// reads it. In a row's names and failure text, "{app}" stands for that folder; in a failure text,
// "{folder}" stands for it as the program names it in messages, with the platform's separators.
using Setup = std::function<void(AppFixture&)>;

const QString AppMark = QStringLiteral("{app}");
const QString FolderMark = QStringLiteral("{folder}");

// A file of the application folder as the program names it in messages.
QString Shown(const QString& relative)
{
    return QDir::toNativeSeparators(FolderMark + QLatin1Char('/') + relative);
}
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

// The bitmap's picture stretched to width x height pixels, as a BMP file.
QByteArray Resized(const QByteArray& bitmap, int width, int height)
{
    QByteArray resized;
    QBuffer buffer(&resized);
    buffer.open(QIODevice::WriteOnly);
    QImage::fromData(bitmap, "BMP").scaled(width, height).save(&buffer, "BMP");
    return resized;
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

// The names of the default list with Manitoba's renamed to `name`, and its flag copied to
// "Pennox/<name>.bmp", so that the name's picture is there.
Setup RenamedManitoba(const QString& name)
{
    return [name](AppFixture& app) {
        app.WriteList(Lines(Replaced(2, name)));
        QVERIFY(QFile::copy(app.FilePath(QStringLiteral("Pennox/Manitoba.bmp")),
                            app.FilePath(QStringLiteral("Pennox/%1.bmp").arg(name))));
    };
}

// Replaces the file at `relative` by what `make` makes there, given its full path.
Setup Replace(const QString& relative, std::function<bool(const QByteArray&)> make)
{
    return [=](AppFixture& app) {
        const QString path = app.FilePath(relative);
        QVERIFY(QFile::remove(path) || QDir(path).removeRecursively());
        QVERIFY2(make(QFile::encodeName(path)), qPrintable(path));
    };
}

bool MakeFolder(const QByteArray& path)
{
    return QDir().mkdir(QFile::decodeName(path));
}

#ifdef Q_OS_UNIX
bool MakeFifo(const QByteArray& path)
{
    return mkfifo(path.constData(), 0600) == 0;
}
#endif

// The list in UTF-16 of the given byte order, with its byte order mark and CR LF line ends, as
// Notepad saves "Unicode" text.
QByteArray Utf16Lines(const QStringList& names, QSysInfo::Endian order)
{
    QByteArray bytes;
    const auto put = [&](char16_t unit) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += order == QSysInfo::LittleEndian ? low : high;
        bytes += order == QSysInfo::LittleEndian ? high : low;
    };
    put(0xFEFF);
    for (const QString& name : names) {
        for (const QChar c : name + QStringLiteral("\r\n"))
            put(c.unicode());
    }
    return bytes;
}

// The test picture of the run-length tables: 5 x 3 pixels, row r (in file order, bottom-up)
// holding the colours r + 1, r + 1, r + 2, r + 3, r + 4.
constexpr int RunWidth = 5;
constexpr int RunHeight = 3;

int RunPixel(int x, int r)
{
    return r + std::max(1, x);
}

// Row r as run-length pixels: a run of two, then three pixels one by one (an absolute run,
// padded to a whole word), then `end` (the end of the line by default).
QByteArray RunLengthRow(bool fourBit, int r, const QByteArray& end = QByteArray("\0\0", 2))
{
    const auto c = [r](int x) { return static_cast<char>(RunPixel(x, r)); };
    if (fourBit)
        return QByteArray("\x02", 1) + char(c(0) << 4 | c(1)) + QByteArray("\0\x03", 2) + char(c(2) << 4 | c(3))
            + char(c(4) << 4) + end;
    return QByteArray("\x02", 1) + c(0) + QByteArray("\0\x03", 2) + c(2) + c(3) + c(4) + '\0' + end;
}

const QByteArray EndOfBitmap("\0\x01", 2);

QByteArray RunLengthRows(bool fourBit)
{
    return RunLengthRow(fourBit, 0) + RunLengthRow(fourBit, 1) + RunLengthRow(fourBit, 2);
}

// A BMP of width x height pixels, 4-bit RLE4 or 8-bit RLE8, with `pixels` as its pixel data.
QByteArray RunLengthBitmap(bool fourBit, const QByteArray& pixels, qint32 width = RunWidth, qint32 height = RunHeight)
{
    const quint32 colours = fourBit ? 16 : 256;
    const quint32 pixelsOffset = 14 + 40 + colours * 4;
    QByteArray bitmap;
    QDataStream out(&bitmap, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    out << quint32(pixelsOffset + pixels.size()) << quint32(0) << pixelsOffset;
    out << quint32(40) << width << height << quint16(1) << quint16(fourBit ? 4 : 8) << quint32(fourBit ? 2 : 1)
        << quint32(pixels.size()) << qint32(2835) << qint32(2835) << quint32(0) << quint32(0);
    for (quint32 c = 0; c < colours; ++c)
        out << quint8(c * 40) << quint8(255 - c * 9) << quint8(c * 15) << quint8(0);
    out.writeRawData(pixels.constData(), static_cast<int>(pixels.size()));
    return bitmap;
}

Setup PictureBytes(const QByteArray& bytes)
{
    return ChangedPicture([bytes](const QByteArray&) { return bytes; });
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

#ifdef _WIN32
// Why the readsOrFails row `tag` makes files that a Windows disk cannot hold; null when it can.
const char* CannotExistOnWindows(const char* tag)
{
    const std::string_view row(tag);
    if (row == "ALBERTA.BMP and alberta.bmp")
        return "Windows file names ignore letter case: \"ALBERTA.BMP\" and \"alberta.bmp\" are one file there";
    if (row == "name that looks like markup")
        return "'<' and '>' are not allowed in Windows file names";
    return nullptr;
}
#endif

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
#ifdef __GLIBC__
        // Large blocks go back to the system as soon as they are freed, so that what one test
        // frees does not ease the memory figures or the address-space limit of the next.
        mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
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

        const QString list = QStringLiteral("The province list \"%1\"").arg(Shown(QStringLiteral("Provinces.txt")));
        const QString picture = QStringLiteral("The flag picture \"%1\" could not be loaded: %3.")
                                    .arg(Shown(QStringLiteral("Pennox/%2.bmp")));
        const QString refusal = QStringLiteral("The province name \"%1\" cannot name a flag picture, because it "
                                               "would lead outside the picture folder \"%2\".")
                                    .arg(QStringLiteral("%1"), Shown(QStringLiteral("Pennox")));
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
            << QStringList() << list + " could not be opened: File not found." << false;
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
        // Past the 13th name, lines too long to be names: reading on would fail. The one huge file
        // of the table: how the reader bounds an item, and stops after the last name it needs,
        // is the item reader's own test.
        QTest::newRow("100 MB list")
            << HugeList(Lines(DefaultNames), (QByteArray(1023, 'x') + '\n').repeated(1024), 100) << DefaultNames
            << QString() << true;
        QTest::newRow("first name one byte too long")
            << List(QByteArray(256, 'x') + '\n' + Lines(DefaultNames)) << QStringList()
            << QStringLiteral("Item 1 of the province list \"%1\" is longer than 255 bytes, too long to name a flag "
                              "picture.").arg(Shown(QStringLiteral("Provinces.txt")))
            << false;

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
            << DefaultNames << picture.arg("Manitoba", "Picture too large (60000 x 60000 pixels; the limit is 2048 x 2048)")
            << true;
        QTest::newRow("PNG named .bmp")
            << ChangedPicture(AsPng) << DefaultNames << QString() << false;
        // Inside the limit, and larger than the flag's place: shown there, scaled down.
        QTest::newRow("whole 640 x 560 picture")
            << ChangedPicture([](const QByteArray& bitmap) { return Resized(bitmap, 640, 560); }) << DefaultNames
            << QString() << false;

        // What is there is not a file
        QTest::newRow("list is a folder")
            << Replace(QStringLiteral("Provinces.txt"), MakeFolder) << QStringList()
            << list + " could not be opened: it is a folder." << false;
        QTest::newRow("picture is a folder")
            << Replace(QStringLiteral("Pennox/Manitoba.bmp"), MakeFolder) << DefaultNames
            << picture.arg("Manitoba", "it is a folder") << false;
        QTest::newRow("Pennox is a file")
            << Replace(QStringLiteral("Pennox"), [](const QByteArray& path) { return QFile(QFile::decodeName(path)).open(QIODevice::WriteOnly); })
            << DefaultNames << picture.arg("Alberta", "\"" + Shown(QStringLiteral("Pennox")) + "\" is not a folder") << false;
#ifdef Q_OS_UNIX
        // Opening a FIFO would wait for a writer for good.
        QTest::newRow("list is a FIFO")
            << Replace(QStringLiteral("Provinces.txt"), MakeFifo) << QStringList()
            << list + " could not be opened: it is not a regular file." << false;
        QTest::newRow("picture is a FIFO")
            << Replace(QStringLiteral("Pennox/Manitoba.bmp"), MakeFifo) << DefaultNames
            << picture.arg("Manitoba", "it is not a regular file") << false;
#endif
#ifdef Q_OS_LINUX
        // A regular file whose first read fails with an I/O error.
        QTest::newRow("list read error")
            << Replace(QStringLiteral("Provinces.txt"),
                       [](const QByteArray& path) { return QFile::link(QStringLiteral("/proc/self/mem"), QFile::decodeName(path)); })
            << QStringList() << list + " could not be read: Input/output error." << false;
#endif

        // Encodings
        QTest::newRow("UTF-16 LE list, as Notepad saves Unicode")
            << Setup([quebecPicture, quebec](AppFixture& app) {
                   app.WriteList(Utf16Lines(quebec, QSysInfo::LittleEndian));
                   quebecPicture(app);
               })
            << quebec << QString() << false;
        QTest::newRow("UTF-16 BE list")
            << Setup([quebecPicture, quebec](AppFixture& app) {
                   app.WriteList(Utf16Lines(quebec, QSysInfo::BigEndian));
                   quebecPicture(app);
               })
            << quebec << QString() << false;
        // Saved by editors that offer UTF-16 without a mark, or UTF-32: read as bytes, every name
        // would hold 0 bytes.
        const QString encoding = list + QStringLiteral(" is in a text encoding that Vexlore does not read, such as UTF-16 "
                                                       "without a byte order mark or UTF-32. Save it as UTF-8, "
                                                       "Windows-1252 or UTF-16 with a byte order mark (Notepad's \"Unicode\").");
        QTest::newRow("UTF-16 LE list without a byte order mark")
            << List(Utf16Lines(DefaultNames, QSysInfo::LittleEndian).mid(2)) << QStringList() << encoding << false;
        QTest::newRow("UTF-16 BE list without a byte order mark")
            << List(Utf16Lines(DefaultNames, QSysInfo::BigEndian).mid(2)) << QStringList() << encoding << false;
        QTest::newRow("UTF-32 LE list with its byte order mark")
            << List([] {
                   QByteArray bytes;
                   for (const char32_t c : (QChar(0xFEFF) + QString::fromUtf8(Lines(DefaultNames, "\r\n"))).toUcs4()) {
                       for (int k = 0; k < 4; ++k)
                           bytes += static_cast<char>(c >> (8 * k) & 0xFF);
                   }
                   return bytes;
               }())
            << QStringList() << encoding << false;
        QTest::newRow("one Windows-1252 name among UTF-8 names")
            << Setup([quebecPicture](AppFixture& app) {
                   QStringList names = DefaultNames;
                   names[2] = QStringLiteral("Manitobé");
                   app.WriteList(Lines(names).replace("Quebec", QByteArray("Qu\xE9") + "bec"));
                   quebecPicture(app);
                   QVERIFY(QFile::rename(app.FilePath(QStringLiteral("Pennox/Manitoba.bmp")),
                                         app.FilePath(QStringLiteral("Pennox/Manitobé.bmp"))));
               })
            << [&] { QStringList names = quebec; names[2] = QStringLiteral("Manitobé"); return names; }() << QString()
            << false;

        // Letter case: of two pictures whose names differ only in case, and neither exact, the
        // first in byte order ("ALBERTA.BMP" before "alberta.bmp") every time.
        QTest::newRow("ALBERTA.BMP and alberta.bmp")
            << Setup([](AppFixture& app) {
                   QVERIFY(QFile::rename(app.FilePath(QStringLiteral("Pennox/Alberta.bmp")),
                                         app.FilePath(QStringLiteral("Pennox/ALBERTA.BMP"))));
                   app.WriteFile(QStringLiteral("Pennox/alberta.bmp"), QByteArray());
               })
            << DefaultNames << QString() << false;

        // Names shown as written, never as markup
        QTest::newRow("name that looks like markup")
            << RenamedManitoba(QStringLiteral("<img width=800 height=800>"))
            << Replaced(2, QStringLiteral("<img width=800 height=800>")) << QString() << false;
        QTest::newRow("name with a tab")
            << List(Lines(Replaced(2, QStringLiteral("Manitoba\t")))) << Replaced(2, QStringLiteral("Manitoba\t"))
            << picture.arg("Manitoba\\t", "File not found") << false;
        QTest::newRow("name with a no-break space")
            << List(Lines(Replaced(2, QStringLiteral("Manitoba\u00A0")))) << Replaced(2, QStringLiteral("Manitoba\u00A0"))
            << picture.arg("Manitoba\\u00A0", "File not found") << false;
        QTest::newRow("name with a zero-width space")
            << List(Lines(Replaced(2, QStringLiteral("Mani\u200Btoba")))) << Replaced(2, QStringLiteral("Mani\u200Btoba"))
            << picture.arg("Mani\\u200Btoba", "File not found") << false;
        // A quote never closed takes every name after it as one.
        QTest::newRow("unclosed quote on line 1")
            << List("\"" + Lines(DefaultNames)) << QStringList()
            << list + " holds only 1 of the 13 names it needs: the double quote on line 1 is never closed, so "
                      "everything after it is read as one name."
            << false;
        QTest::newRow("unclosed quote on line 2 of a long list")
            << List(Lines(DefaultNames.first(1)) + "\"" + Lines(DefaultNames.mid(1)).repeated(3)) << QStringList()
            << QStringLiteral("Item 2 of the province list \"%1\" runs on from the double quote on line 2 for more "
                              "than 255 bytes, too long to name a flag picture: that quote may never be closed.")
                   .arg(Shown(QStringLiteral("Provinces.txt")))
            << false;
        QTest::newRow("unclosed quote on the last name")
            << List(Lines(DefaultNames.first(12)) + "\"Yukon\n") << DefaultNames.first(12) + QStringList{"Yukon\n"}
            << picture.arg("Yukon\\n", "File not found") << false;
        const QString longest(251, QLatin1Char('x'));
        const QString tooLong(252, QLatin1Char('x'));
        QTest::newRow("251-byte name, 255-byte file name")
            << RenamedManitoba(longest) << Replaced(2, longest) << QString() << false;
        QTest::newRow("252-byte name, 256-byte file name")
            << List(Lines(Replaced(2, tooLong))) << Replaced(2, tooLong)
            << QStringLiteral("The province name \"%1\" is too long to name a flag picture: \"%1.bmp\" would be a file "
                              "name of 256 bytes, and the limit is 255.").arg(tooLong)
            << false;

        // Pictures too large to decode. (Run-length pictures whose pixels the file does not all
        // define are the table of runLengthBitmaps.)
        for (const bool fourBit : {true, false}) {
            const char* depth = fourBit ? "RLE4" : "RLE8";
            const QByteArray whole = RunLengthRows(fourBit) + EndOfBitmap;
            QTest::addRow("%s 1 KB claiming 5792 x 5792", depth)
                << PictureBytes(RunLengthBitmap(fourBit, whole.repeated(32), 5792, 5792)) << DefaultNames
                << picture.arg("Manitoba", "Picture too large (5792 x 5792 pixels; the limit is 2048 x 2048)") << true;
        }
        QTest::newRow("PNG claiming 5792 x 5792")
            << ChangedPicture([](const QByteArray& bitmap) {
                   QByteArray png = AsPng(bitmap);
                   qToBigEndian(quint32(5792), png.data() + 16);
                   qToBigEndian(quint32(5792), png.data() + 20);
                   return png;
               })
            << DefaultNames << picture.arg("Manitoba", "Picture too large (5792 x 5792 pixels; the limit is 2048 x 2048)")
            << true;
        // The pixels would be read from the end of the colour table, 1024 bytes past where the
        // header puts them: the file is 12 bytes short, yet as long as its offset asks.
        QTest::newRow("pixel offset inside the colour table")
            << PictureBytes([] {
                   QByteArray bitmap = Bitmap({40, 8, 0, 256, false});
                   qToLittleEndian(quint32(54), bitmap.data() + 10);
                   return bitmap.chopped(12);
               }())
            << DefaultNames
            << picture.arg("Manitoba",
                           "Its pixel data offset (54) lies inside its headers and colour table, which end at byte 1078")
            << false;

        // A JPEG is shown only whole: Qt's reader shows a cut one half grey, without a word.
        const auto jpeg = [](const QByteArray& bitmap) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QImage::fromData(bitmap, "BMP").save(&buffer, "JPG");
            return bytes;
        };
        const auto progressiveJpeg = [](const QByteArray& bitmap) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QImageWriter writer(&buffer, "jpeg");
            writer.setProgressiveScanWrite(true);
            writer.write(QImage::fromData(bitmap, "BMP"));
            return bytes;
        };
        const QString cutJpeg = picture.arg("Manitoba", "File is truncated (its JPEG data ends before the end of the picture)");
        QTest::newRow("JPEG named .bmp") << ChangedPicture(jpeg) << DefaultNames << QString() << false;
        QTest::newRow("JPEG with padding after its end")
            << ChangedPicture([jpeg](const QByteArray& bitmap) { return jpeg(bitmap) + QByteArray(512, '\0'); })
            << DefaultNames << QString() << false;
        QTest::newRow("progressive JPEG") << ChangedPicture(progressiveJpeg)
            << DefaultNames << QString() << false;
        QTest::newRow("cut JPEG named .bmp")
            << ChangedPicture([jpeg](const QByteArray& bitmap) { return jpeg(bitmap).first(jpeg(bitmap).size() / 2); })
            << DefaultNames << cutJpeg << false;
        QTest::newRow("JPEG without its last 2 bytes")
            << ChangedPicture([jpeg](const QByteArray& bitmap) { return jpeg(bitmap).chopped(2); })
            << DefaultNames << cutJpeg << false;
        QTest::newRow("JPEG cut after its headers")
            << ChangedPicture([jpeg](const QByteArray& bitmap) {
                   const QByteArray whole = jpeg(bitmap);
                   return whole.first(whole.indexOf("\xFF\xDA"));
               })
            << DefaultNames << cutJpeg << false;
        // A file cut short and given an end marker again: only the decoder sees that data are missing.
        QTest::newRow("cut JPEG ending in an end marker")
            << ChangedPicture([jpeg](const QByteArray& bitmap) {
                   const QByteArray whole = jpeg(bitmap);
                   return whole.first(whole.size() / 2) + "\xFF\xD9";
               })
            << DefaultNames << cutJpeg << false;
        QTest::newRow("JPEG claiming 2048 x 2048 over its 177 x 90 pixels")
            << ChangedPicture([jpeg](const QByteArray& bitmap) {
                   QByteArray bytes = jpeg(bitmap);
                   const qsizetype frame = bytes.indexOf("\xFF\xC0");
                   qToBigEndian(quint16(2048), bytes.data() + frame + 5);
                   qToBigEndian(quint16(2048), bytes.data() + frame + 7);
                   return bytes;
               })
            << DefaultNames << cutJpeg << false;
        QTest::newRow("progressive JPEG cut between its scans")
            << ChangedPicture([progressiveJpeg](const QByteArray& bitmap) {
                   const QByteArray whole = progressiveJpeg(bitmap);
                   return whole.first(whole.lastIndexOf("\xFF\xDA"));
               })
            << DefaultNames << cutJpeg << false;
        // libjpeg and Qt skip the two bytes, with a warning, and show the whole picture.
        QTest::newRow("JPEG with two stray bytes between segments")
            << ChangedPicture([jpeg](const QByteArray& bitmap) {
                   QByteArray bytes = jpeg(bitmap);
                   return bytes.insert(bytes.indexOf("\xFF\xDB"), QByteArray("\x12\x34", 2));
               })
            << DefaultNames << QString() << false;
        QTest::newRow("JPEG claiming 5792 x 5792")
            << ChangedPicture([jpeg](const QByteArray& bitmap) {
                   QByteArray bytes = jpeg(bitmap);
                   const qsizetype frame = bytes.indexOf("\xFF\xC0");
                   qToBigEndian(quint16(5792), bytes.data() + frame + 5);
                   qToBigEndian(quint16(5792), bytes.data() + frame + 7);
                   return bytes;
               })
            << DefaultNames << picture.arg("Manitoba", "Picture too large (5792 x 5792 pixels; the limit is 2048 x 2048)")
            << false;
        // The size is found past stray bytes, as the decoder finds it, and refused before decoding.
        QTest::newRow("JPEG with stray bytes, claiming 5792 x 5792")
            << ChangedPicture([jpeg](const QByteArray& bitmap) {
                   QByteArray bytes = jpeg(bitmap);
                   const qsizetype frame = bytes.indexOf("\xFF\xC0");
                   qToBigEndian(quint16(5792), bytes.data() + frame + 5);
                   qToBigEndian(quint16(5792), bytes.data() + frame + 7);
                   return bytes.insert(bytes.indexOf("\xFF\xDB"), QByteArray("\x12\x34", 2));
               })
            << DefaultNames << picture.arg("Manitoba", "Picture too large (5792 x 5792 pixels; the limit is 2048 x 2048)")
            << true;
        // The GIF reader, too, shows a cut file without a word.
        QTest::newRow("cut GIF named .bmp")
            << PictureBytes(QByteArray("GIF89a\x05\0\x03\0\x80\0\0", 13)) << DefaultNames
            << picture.arg("Manitoba", "Unsupported image format (a GIF picture; flag pictures are BMP, PNG or JPEG)") << false;
    }

    void readsOrFails()
    {
#ifdef _WIN32
        if (const char* reason = CannotExistOnWindows(QTest::currentDataTag()))
            QSKIP(reason);
#endif
        QFETCH(Setup, setup);
        QFETCH(QStringList, names);
        QFETCH(QString, failure);
        QFETCH(bool, staysSmall);

        Learn1 learn1(false, AppFixture::Changed);
        setup(learn1.app);
        if (QTest::currentTestFailed())
            return;
        for (QString& name : names)
            name.replace(AppMark, learn1.app.Path());
        failure.replace(AppMark, learn1.app.Path());
        failure.replace(FolderMark, QDir::toNativeSeparators(learn1.app.Path()));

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
                    // Shown as written: markup in a name would make the label as tall as it says.
                    QVERIFY(learn1.Control<QLabel>("Label1")->sizeHint().height() < 100);
                    QVERIFY(learn1.HasPicture());
                    // The flag stays in its place: no button of the window lies under it.
                    for (const QPushButton* button : learn1.form->findChildren<QPushButton*>()) {
                        if (button->isVisible())
                            QCOMPARE(learn1.form->childAt(button->geometry().center()), button);
                    }
                    ++flagsShown;
                }
            }
            QCOMPARE(messages.shown, QStringList{MessageText::ClickOnNext});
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
        AppFixture app(AppFixture::Empty);
        const QByteArray whole = Bitmap(layout);
        const QString path = app.FilePath(QStringLiteral("Pennox/Manitoba.bmp"));
        QLabel image;

        app.WriteFile(QStringLiteral("Pennox/Manitoba.bmp"), whole);
        m_pictures.ShowFile(image, vexlore::ToPath(path));
        QCOMPARE(image.pixmap().size(), QSize(5, 3));

        image.clear();
        app.WriteFile(QStringLiteral("Pennox/Manitoba.bmp"), whole.chopped(1));
        try {
            m_pictures.ShowFile(image, vexlore::ToPath(path));
            QFAIL("a picture one byte short was loaded");
        } catch (const vexlore::Failure& failure) {
            const QString expected = QStringLiteral("The flag picture \"%1\" could not be loaded: "
                                                    "File is truncated (%2 of %3 bytes).");
            QCOMPARE(QString::fromUtf8(failure.what()),
                     expected.arg(QDir::toNativeSeparators(path)).arg(whole.size() - 1).arg(whole.size()));
        }
        QVERIFY(image.pixmap().isNull());
    }

    // Whether a JPEG is whole is heard from its decoder's warnings, which logging rules that turn
    // Qt's warnings off do not silence.
    void cutJpegRefusedWhateverTheLoggingRules()
    {
        AppFixture app(AppFixture::Changed);
        const QString path = app.FilePath(QStringLiteral("Pennox/Manitoba.bmp"));
        QByteArray whole;
        QBuffer buffer(&whole);
        buffer.open(QIODevice::WriteOnly);
        QImage::fromData(app.ReadFile(QStringLiteral("Pennox/Manitoba.bmp")), "BMP").save(&buffer, "JPG");
        app.WriteFile(QStringLiteral("Pennox/Manitoba.bmp"), whole.first(whole.size() / 2) + "\xFF\xD9");

        QLoggingCategory::setFilterRules(QStringLiteral("*.warning=false"));
        QLabel image;
        QString failure;
        try {
            m_pictures.ShowFile(image, vexlore::ToPath(path));
        } catch (const vexlore::Failure& error) {
            failure = QString::fromUtf8(error.what());
        }
        QLoggingCategory::setFilterRules(QString());
        QCOMPARE(failure, QStringLiteral("The flag picture \"%1\" could not be loaded: File is truncated (its JPEG data "
                                         "ends before the end of the picture).").arg(QDir::toNativeSeparators(path)));
    }

    void photosShowAsTaken_data()
    {
        QTest::addColumn<int>("orientation"); // the EXIF orientation tag; 0 for none
        QTest::addColumn<QTransform>("turn");  // what makes the stored pixels look as taken

        QTest::newRow("no orientation") << 0 << QTransform();
        QTest::newRow("upright") << 1 << QTransform();
        QTest::newRow("mirrored") << 2 << QTransform().scale(-1, 1);
        QTest::newRow("upside down") << 3 << QTransform().rotate(180);
        QTest::newRow("held turned right, as phones store it") << 6 << QTransform().rotate(90);
        QTest::newRow("held turned left") << 8 << QTransform().rotate(270);
    }

    // A photo is stored as the camera was held, with a tag that says how to turn it: it is shown
    // turned, every quarter in its place.
    void photosShowAsTaken()
    {
        QFETCH(int, orientation);
        QFETCH(QTransform, turn);
        AppFixture app(AppFixture::Empty);
        const QString path = app.FilePath(QStringLiteral("Pennox/Manitoba.bmp"));

        // Four quarters of four colours, 60 x 30 pixels.
        QImage stored(60, 30, QImage::Format_RGB32);
        const QRgb colours[] = {qRgb(220, 20, 20), qRgb(20, 220, 20), qRgb(20, 20, 220), qRgb(230, 230, 30)};
        for (int y = 0; y < stored.height(); ++y) {
            for (int x = 0; x < stored.width(); ++x)
                stored.setPixel(x, y, colours[(y < 15 ? 0 : 2) + (x < 30 ? 0 : 1)]);
        }
        QByteArray photo;
        QBuffer buffer(&photo);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(stored.save(&buffer, "JPG", 95));
        if (orientation != 0) {
            // An APP1 segment after the start marker: "Exif", a little-endian TIFF header and one
            // directory of one entry, the orientation (tag 0x0112, one 16-bit value).
            QByteArray exif("\xFF\xE1\x00\x22" "Exif\0\0" "II\x2A\0\x08\0\0\0" "\x01\0"
                            "\x12\x01\x03\0\x01\0\0\0", 28);
            exif += char(orientation);
            exif += QByteArray(7, '\0');
            photo.insert(2, exif);
        }
        app.WriteFile(QStringLiteral("Pennox/Manitoba.bmp"), photo);

        QLabel image;
        m_pictures.ShowFile(image, vexlore::ToPath(path));
        const QImage shown = image.pixmap().toImage();
        const QImage expected = stored.transformed(turn);
        QCOMPARE(shown.size(), expected.size());
        // The middle of each quarter, in the colour it has as taken (JPEG changes colours a little).
        for (const QPoint at : {QPoint(1, 1), QPoint(3, 1), QPoint(1, 3), QPoint(3, 3)}) {
            const QPoint point(at.x() * expected.width() / 4, at.y() * expected.height() / 4);
            const QRgb want = expected.pixel(point);
            const QRgb got = shown.pixel(point);
            QVERIFY2(std::abs(qRed(got) - qRed(want)) < 40 && std::abs(qGreen(got) - qGreen(want)) < 40
                         && std::abs(qBlue(got) - qBlue(want)) < 40,
                     qPrintable(QStringLiteral("at %1,%2: %3 instead of %4")
                                    .arg(point.x()).arg(point.y()).arg(got, 0, 16).arg(want, 0, 16)));
        }
    }

    void runLengthBitmaps_data()
    {
        QTest::addColumn<bool>("fourBit");
        QTest::addColumn<QByteArray>("pixels");
        QTest::addColumn<QString>("fault"); // none when the picture loads

        for (const bool fourBit : {true, false}) {
            const char* depth = fourBit ? "RLE4" : "RLE8";
            const QByteArray rows = RunLengthRows(fourBit);
            const QByteArray row0 = RunLengthRow(fourBit, 0);
            const QByteArray row2 = RunLengthRow(fourBit, 2);
            QTest::addRow("%s whole", depth) << fourBit << rows + EndOfBitmap << QString();
            QTest::addRow("%s without its end-of-bitmap mark", depth) << fourBit << rows << QString();
            QTest::addRow("%s last row without its end of line", depth)
                << fourBit << rows.chopped(2) << QString();
            QTest::addRow("%s cut in its last row", depth)
                << fourBit << rows.chopped(6) << "File is truncated (its compressed pixels end in row 3 of 3)";
            QTest::addRow("%s cut before its last row", depth)
                << fourBit << row0 + RunLengthRow(fourBit, 1) << "File is truncated (its compressed pixels end in row 3 of 3)";
            QTest::addRow("%s delta", depth)
                << fourBit << row0 + QByteArray("\0\x02\x05\x01", 4) + row2 + EndOfBitmap
                << "Its compressed pixels leave pixels of row 2 of 3 unset";
            QTest::addRow("%s early end of line", depth)
                << fourBit << row0 + QByteArray("\x02\x01\0\0", 4) + row2 + EndOfBitmap
                << "Its compressed pixels leave pixels of row 2 of 3 unset";
            QTest::addRow("%s early end of bitmap", depth)
                << fourBit << row0 + EndOfBitmap << "Its compressed pixels leave pixels of row 2 of 3 unset";
            QTest::addRow("%s run past its row", depth)
                << fourBit << row0 + QByteArray("\x06\x11\0\0", 4) + row2 + EndOfBitmap
                << "Its compressed pixels run past the end of row 2 of 3";
        }
    }

    // A run-length picture loads only when its runs set every pixel, and then shows exactly those
    // pixels whatever the memory held before: it is decoded twice, with freed and new memory
    // filled two different ways, where the C library allows it.
    void runLengthBitmaps()
    {
        QFETCH(bool, fourBit);
        QFETCH(QByteArray, pixels);
        QFETCH(QString, fault);
        AppFixture app(AppFixture::Empty);
        const QString path = app.FilePath(QStringLiteral("Pennox/Manitoba.bmp"));
        app.WriteFile(QStringLiteral("Pennox/Manitoba.bmp"), RunLengthBitmap(fourBit, pixels));

        QList<QImage> shown;
        for (const int fill : {0x00, 0xFF}) {
#ifdef __GLIBC__
            mallopt(M_PERTURB, fill);
#else
            Q_UNUSED(fill);
#endif
            QLabel image;
            try {
                m_pictures.ShowFile(image, vexlore::ToPath(path));
                shown << image.pixmap().toImage().convertToFormat(QImage::Format_RGB32);
            } catch (const vexlore::Failure& failure) {
                QCOMPARE(QString::fromUtf8(failure.what()),
                         QStringLiteral("The flag picture \"%1\" could not be loaded: %2.")
                             .arg(QDir::toNativeSeparators(path), fault));
                QVERIFY(image.pixmap().isNull());
            }
        }
#ifdef __GLIBC__
        mallopt(M_PERTURB, 0);
#endif
        if (!fault.isEmpty()) {
            QCOMPARE(shown.size(), 0);
            return;
        }
        QCOMPARE(shown.size(), 2);
        const QImage palette = QImage::fromData(RunLengthBitmap(fourBit, RunLengthRows(fourBit)), "BMP");
        for (const QImage& picture : shown) {
            QCOMPARE(picture.size(), QSize(RunWidth, RunHeight));
            for (int r = 0; r < RunHeight; ++r) {
                for (int x = 0; x < RunWidth; ++x)
                    QCOMPARE(picture.pixel(x, RunHeight - 1 - r), palette.color(RunPixel(x, r)) | 0xFF000000u);
            }
        }
    }

    // Learn 1 asks for "Provinces.txt", Learn 2 and Self Test for "provinces.txt": with both on
    // the disk, every window reads the same one, the first in byte order.
    void everyWindowReadsTheSameList()
    {
#ifdef _WIN32
        QSKIP("Windows file names ignore letter case: \"Provinces.txt\" and \"provinces.txt\" are one file there");
#endif
        Learn1 learn1(false, AppFixture::Changed);
        MainWindowDriver& main = learn1.main;
        QStringList reversed = DefaultNames;
        std::reverse(reversed.begin(), reversed.end());
        learn1.app.WriteFile(QStringLiteral("provinces.txt"), Lines(reversed));

        const auto read = [&learn1] {
            QStringList names;
            for (int i = 0; i < 13; ++i)
                names << QString::fromStdString(learn1.Quiz().ProvinceNames[i]);
            return names;
        };
        for (const char* command : {"xself", "mnufield2", "mnuField1"}) {
            learn1.Quiz().ProvinceNames.fill(std::string());
            main.Trigger(command);
            QCOMPARE(read(), DefaultNames);
        }
        QCOMPARE(main.fake.messages.failures, QStringList());
    }

    // "Newfoundland & Labrador" on the answer buttons of Self Test and Learn 2: shown with its
    // '&' (Qt would take a lone one for an access key and hide it), and still the right answer.
    void namesKeepTheirAmpersand()
    {
        const QString name = QStringLiteral("Newfoundland & Labrador");
        Learn1 learn1(false, AppFixture::Changed);
        learn1.app.WriteList(Lines(Replaced(0, name)));
        QVERIFY(QFile::rename(learn1.app.FilePath(QStringLiteral("Pennox/Alberta.bmp")),
                              learn1.app.FilePath(QStringLiteral("Pennox/%1.bmp").arg(name))));
        RecordingMessages& messages = learn1.main.fake.messages;

        // What a button shows: Qt drops a lone '&' and shows "&&" as one.
        const auto shows = [](const QAbstractButton* button) {
            QString shown;
            const QString text = button->text();
            for (qsizetype i = 0; i < text.size(); ++i) {
                if (text[i] == QLatin1Char('&') && ++i == text.size())
                    break;
                shown += text[i];
            }
            return shown;
        };

        // Opens the window with `command`, presses its Start and Next, and gives the answer
        // button named `prefix`_0 to _3 that shows the name as written.
        const auto openAndFind = [&](const char* command, const char* start, const char* prefix) -> QAbstractButton* {
            learn1.main.Trigger(command);
            QWidget* form = learn1.main.Current()->widget();
            form->findChild<QPushButton*>(QString::fromLatin1(start))->click();
            form->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
            for (int j = 0; j < 4; ++j) {
                auto* button = form->findChild<QRadioButton*>(QStringLiteral("%1_%2").arg(QLatin1String(prefix)).arg(j));
                if (shows(button) == name)
                    return button;
            }
            return nullptr;
        };

        QAbstractButton* right = openAndFind("xself", "Command1", "Option5");
        QVERIFY2(right, "no Self Test answer shows the name as written");
        right->click();
        QCOMPARE(messages.shown.last(), MessageText::RightAnswer);

        QAbstractButton* nameButton = openAndFind("mnufield2", "Command4", "Option2");
        QVERIFY2(nameButton, "no Learn 2 name button shows the name as written");
        auto* learn2 = learn1.main.window->findChild<vexlore::Form1*>();
        int flag = -1;
        for (int i = 0; i < 4; ++i) {
            if (vexlore::Tag(*learn2->findChild<QLabel*>(QStringLiteral("Image1_%1").arg(i))) == name)
                flag = i;
        }
        QVERIFY(flag >= 0);
        learn2->findChild<QRadioButton*>(QStringLiteral("Option1_%1").arg(flag))->click();
        nameButton->click();
        QCOMPARE(messages.shown.last(), MessageText::PairFound);
        QCOMPARE(learn2->findChild<QLabel*>(QStringLiteral("Label1_%1").arg(flag))->text(), name);
        QCOMPARE(messages.failures, QStringList());
    }

    void memoryFailureIsReported_data()
    {
        QTest::addColumn<QByteArray>("picture");

        // 2048 x 2048 one-colour RLE8: 16 KB on disk, 4 MiB as decoded (8 bits a pixel), and
        // 16 MiB to convert to the screen's 32 bits.
        QByteArray row;
        for (int k = 0; k < 8; ++k)
            row += QByteArray("\xFF\x01", 2);
        row += QByteArray("\x08\x01\0\0", 4);
        QTest::newRow("converting it for the screen") << RunLengthBitmap(false, row.repeated(2048), 2048, 2048);
        // 2048 x 2048 at 32 bits a pixel, uncompressed: 16 MiB to read.
        QByteArray bitmap = Bitmap({40, 32, 0, 0, false}).first(54);
        qToLittleEndian(qint32(2048), bitmap.data() + 18);
        qToLittleEndian(qint32(2048), bitmap.data() + 22);
        QTest::newRow("reading the file") << bitmap + QByteArray(16 * MiB, '\x7F');
    }

    // A picture that cannot be read, decoded or shown for want of memory is refused by name, in
    // the user's language, rather than shown blank or reported as the library's bare "std::bad_alloc".
    void memoryFailureIsReported()
    {
#if !defined(Q_OS_LINUX)
        QSKIP("needs a Linux address-space limit (RLIMIT_AS) to make the program run out of memory");
#elif defined(__SANITIZE_ADDRESS__)
        QSKIP("needs an address-space limit, which AddressSanitizer does not allow");
#else
        QFETCH(QByteArray, picture);
        AppFixture app(AppFixture::Empty);
        const QString path = app.FilePath(QStringLiteral("Pennox/Manitoba.bmp"));
        app.WriteFile(QStringLiteral("Pennox/Manitoba.bmp"), picture);

        long pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        const rlim_t mapped = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
        rlimit saved{};
        getrlimit(RLIMIT_AS, &saved);
        const rlimit limited{mapped + 10 * MiB, saved.rlim_max};
        QLabel image;
        QString failure;
        setrlimit(RLIMIT_AS, &limited);
        try {
            m_pictures.ShowFile(image, vexlore::ToPath(path));
        } catch (const vexlore::Failure& error) {
            failure = vexlore::InUserLanguage(error);
        }
        setrlimit(RLIMIT_AS, &saved);
        QCOMPARE(failure, QStringLiteral("The flag picture \"%1\" could not be loaded: Not enough memory to show it.").arg(path));
        QVERIFY(image.pixmap().isNull());
#endif
    }

private:
    // Asked for nothing here: the offscreen screen has one device pixel per pixel.
    vexlore::FlagPictures m_pictures{std::filesystem::path(), vexlore::FileNameKey};
};

QTEST_MAIN(TestBadInput)
#include "test_bad_input.moc"
