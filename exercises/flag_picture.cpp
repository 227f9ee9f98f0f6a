#include "exercises/flag_picture.h"

#include "platform/application_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QIODevice>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace vexlore {

namespace {

[[noreturn]] void ThrowLoadFailure(const QString& fileName, const QString& fault)
{
    const QString message = QCoreApplication::translate("vexlore::FlagPicture",
                                                        "The flag picture \"%1\" could not be loaded: %2.")
                                .arg(QDir::toNativeSeparators(fileName), fault);
    throw std::runtime_error(message.toStdString());
}

// The length a file needs to hold every row of the uncompressed BMP picture whose headers
// `start` holds; 0 when `start` is not the beginning of one (another format, or compressed
// rows, whose length the headers do not give).
qint64 UncompressedBitmapLength(const QByteArray& start)
{
    constexpr qsizetype FileHeaderSize = 14;
    constexpr quint32 CoreHeaderSize = 12; // the oldest info header, with 16-bit sizes
    constexpr quint32 InfoHeaderSize = 40;
    constexpr quint32 Uncompressed = 0;
    constexpr quint32 BitFields = 3;

    if (start.size() < FileHeaderSize + 4 || !start.startsWith("BM"))
        return 0;
    const char* bytes = start.constData();
    const auto pixelsOffset = qFromLittleEndian<quint32>(bytes + 10);
    const auto infoSize = qFromLittleEndian<quint32>(bytes + FileHeaderSize);

    qint64 width = 0;
    qint64 height = 0;
    qint64 bitsPerPixel = 0;
    if (infoSize == CoreHeaderSize && start.size() >= FileHeaderSize + CoreHeaderSize) {
        width = qFromLittleEndian<qint16>(bytes + 18);
        height = qFromLittleEndian<qint16>(bytes + 20);
        bitsPerPixel = qFromLittleEndian<quint16>(bytes + 24);
    } else if (infoSize >= InfoHeaderSize && start.size() >= FileHeaderSize + InfoHeaderSize) {
        const auto compression = qFromLittleEndian<quint32>(bytes + 30);
        if (compression != Uncompressed && compression != BitFields)
            return 0;
        width = qFromLittleEndian<qint32>(bytes + 18);
        height = qFromLittleEndian<qint32>(bytes + 22);
        bitsPerPixel = qFromLittleEndian<quint16>(bytes + 28);
    } else {
        return 0;
    }
    // Rows are padded to whole 32-bit words; a negative height is a top-down picture.
    const qint64 rowLength = (width * bitsPerPixel + 31) / 32 * 4;
    const qint64 pixelsStart = std::max<qint64>(pixelsOffset, FileHeaderSize + infoSize);
    return pixelsStart + rowLength * std::abs(height);
}

// Qt's BMP reader stops at the end of a short file and still returns the picture, its
// missing rows holding whatever the memory held. Returns the fault of such a file, read from
// the reader's own open file, or an empty text.
QString TruncationFault(QIODevice& file)
{
    if (!file.isOpen() && !file.open(QIODevice::ReadOnly))
        return {};
    if (!file.seek(0))
        return {};
    const qint64 needed = UncompressedBitmapLength(file.read(64));
    if (file.size() >= needed)
        return {};
    return QCoreApplication::translate("vexlore::FlagPicture", "File is truncated (%1 of %2 bytes)")
        .arg(file.size())
        .arg(needed);
}

} // namespace

void LoadPicture(QLabel& image, const std::filesystem::path& path)
{
    const QString fileName = ToQString(path);
    QImageReader reader(fileName);
    const QImage picture = reader.read();
    if (picture.isNull())
        ThrowLoadFailure(fileName, reader.errorString());
    if (const QString fault = TruncationFault(*reader.device()); !fault.isEmpty())
        ThrowLoadFailure(fileName, fault);
    image.setPixmap(QPixmap::fromImage(picture));
    image.resize(picture.size());
}

void ClearPicture(QLabel& image)
{
    image.clear();
}

} // namespace vexlore
