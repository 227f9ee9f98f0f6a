#include "exercises/flag_picture.h"

#include "exercises/double_size_picture.h"
#include "quiz_data/file_kind.h"
#include "quiz_data/picture_check.h"
#include "quiz_data/visible_text.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <stdexcept>

namespace vexlore {

namespace {

// The longest picture file read. A BMP at the size limit, 32 bits a pixel, takes 16 MiB; a
// longer file is no flag picture, and is refused before it is read.
constexpr qint64 MaxPictureFileLength = 32 * 1024 * 1024;

[[noreturn]] void ThrowLoadFailure(const std::filesystem::path& path, const QString& fault)
{
    const QString message = QCoreApplication::translate("vexlore::FlagPicture", "The flag picture \"%1\" could not be loaded: %2.")
                                .arg(QString::fromStdString(VisiblePath(path)), fault);
    throw std::runtime_error(message.toStdString());
}

// Refuses, before opening it, anything at `path` but a regular file: opening a FIFO would block.
void CheckIsRegularFile(const std::filesystem::path& path)
{
    const FileLook look = LookAt(path);
    switch (look.kind) {
    case FileKind::RegularFile:
        return;
    case FileKind::Missing:
        ThrowLoadFailure(path, QCoreApplication::translate("vexlore::FlagPicture", "File not found"));
    case FileKind::Folder:
        ThrowLoadFailure(path, QCoreApplication::translate("vexlore::FlagPicture", "it is a folder"));
    case FileKind::Special:
        ThrowLoadFailure(path, QCoreApplication::translate("vexlore::FlagPicture", "it is not a regular file"));
    case FileKind::ParentNotFolder:
        ThrowLoadFailure(path, QCoreApplication::translate("vexlore::FlagPicture", "\"%1\" is not a folder")
                                   .arg(QString::fromStdString(VisiblePath(look.notFolder))));
    case FileKind::Unreachable:
        ThrowLoadFailure(path, QString::fromStdString(look.error.message()));
    }
}

// The whole file. The checks and the decoder then work on the same bytes, read once.
QByteArray ReadPictureFile(const std::filesystem::path& path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        ThrowLoadFailure(path, QString::fromStdString(error.message()));
    if (size > MaxPictureFileLength)
        ThrowLoadFailure(path, QCoreApplication::translate("vexlore::FlagPicture", "File is too large (%1 bytes; the limit is %2)").arg(size).arg(MaxPictureFileLength));

    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        ThrowLoadFailure(path, QString::fromLocal8Bit(std::strerror(errno != 0 ? errno : ENOENT)));
    QByteArray bytes(static_cast<qsizetype>(size), Qt::Uninitialized);
    bool readWhole = false;
    try {
        errno = 0;
        readWhole = in.read(bytes.data(), bytes.size()) && in.gcount() == bytes.size();
    } catch (const std::ios_base::failure&) {
        // The file buffer reports a failed read by throwing, whatever the stream's exception mask.
    }
    if (!readWhole) {
        const QString reason = errno != 0 ? QString::fromLocal8Bit(std::strerror(errno)) : QCoreApplication::translate("vexlore::FlagPicture", "it changed while it was read");
        ThrowLoadFailure(path, QCoreApplication::translate("vexlore::FlagPicture", "Read error (%1)").arg(reason));
    }
    return bytes;
}

QString FormatName(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Jpeg:
        return QStringLiteral("JPEG");
    case PictureFormat::Gif:
        return QStringLiteral("GIF");
    default:
        return {};
    }
}

// The fault CheckPicture found, in words; empty when it found none.
QString PictureFaultText(const PictureCheck& check)
{
    const QString row = QString::number(check.row);
    const QString height = QString::number(std::abs(check.height));
    switch (check.fault) {
    case PictureFault::None:
        return {};
    case PictureFault::UnsupportedFormat:
        if (const QString name = FormatName(check.format); !name.isEmpty())
            return QCoreApplication::translate("vexlore::FlagPicture", "Unsupported image format (a %1 picture; flag pictures are BMP or PNG)").arg(name);
        return QCoreApplication::translate("vexlore::FlagPicture", "Unsupported image format");
    case PictureFault::UnsupportedBitmap:
        return QCoreApplication::translate("vexlore::FlagPicture", "Unsupported BMP layout (header of %1 bytes, %2 bits per pixel, compression %3)")
            .arg(check.headerSize).arg(check.bitsPerPixel).arg(check.compression);
    case PictureFault::PixelsInsideHeaders:
        return QCoreApplication::translate("vexlore::FlagPicture", "Its pixel data offset (%1) lies inside its headers and colour table, which end at byte %2")
            .arg(check.pixelsOffset).arg(check.headersEnd);
    case PictureFault::InvalidSize:
        return QCoreApplication::translate("vexlore::FlagPicture", "Invalid picture size (%1 x %2 pixels)").arg(check.width).arg(check.height);
    case PictureFault::TooLarge:
        return QCoreApplication::translate("vexlore::FlagPicture", "Picture too large (%1 x %2 pixels; the limit is %3 x %3)")
            .arg(check.width).arg(check.height).arg(MaxPictureSide);
    case PictureFault::Truncated:
        return QCoreApplication::translate("vexlore::FlagPicture", "File is truncated (%1 of %2 bytes)").arg(check.fileLength).arg(check.neededLength);
    case PictureFault::CompressedTruncated:
        return QCoreApplication::translate("vexlore::FlagPicture", "File is truncated (its compressed pixels end in row %1 of %2)").arg(row, height);
    case PictureFault::CompressedGap:
        return QCoreApplication::translate("vexlore::FlagPicture", "Its compressed pixels leave pixels of row %1 of %2 unset").arg(row, height);
    case PictureFault::CompressedOverrun:
        return QCoreApplication::translate("vexlore::FlagPicture", "Its compressed pixels run past the end of row %1 of %2").arg(row, height);
    }
    return {};
}

// Refuses a file that is no picture the program reads, is too large, or would be decoded with
// pixels the file does not define (Qt's BMP reader leaves them as the memory held them).
PictureFormat CheckPictureBytes(const std::filesystem::path& path, const QByteArray& bytes)
{
    const PictureCheck check = CheckPicture(
        std::span(reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<std::size_t>(bytes.size())));
    if (const QString fault = PictureFaultText(check); !fault.isEmpty())
        ThrowLoadFailure(path, fault);
    return check.format;
}

QImage DecodePicture(const std::filesystem::path& path, const QByteArray& bytes, PictureFormat format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // The format the checks found, never one Qt would guess from the content.
    QImageReader reader(&buffer, format == PictureFormat::Png ? "png" : "bmp");
    reader.setDecideFormatFromContent(false);
    const QImage picture = reader.read();
    if (picture.isNull())
        ThrowLoadFailure(path, reader.errorString());
    return picture;
}

QPixmap ToPixmap(const std::filesystem::path& path, const QImage& picture)
{
    QPixmap pixmap = QPixmap::fromImage(picture);
    if (pixmap.isNull())
        ThrowLoadFailure(path, QCoreApplication::translate("vexlore::FlagPicture", "Not enough memory to show it"));
    return pixmap;
}

QImage ReadPicture(const std::filesystem::path& path)
{
    CheckIsRegularFile(path);
    const QByteArray bytes = ReadPictureFile(path);
    const PictureFormat format = CheckPictureBytes(path, bytes);
    return DecodePicture(path, bytes, format);
}

} // namespace

void LoadPicture(QLabel& image, const std::filesystem::path& path, DoubleSizeLookup& doubleSizes)
{
    const QImage picture = ReadPicture(path);
    QPixmap pixmap = DoubleSizePixmap(picture, path, image.devicePixelRatioF(), doubleSizes, ReadPicture);
    if (pixmap.isNull())
        pixmap = ToPixmap(path, picture);
    image.setPixmap(pixmap);
    image.resize(picture.size());
}

void ClearPicture(QLabel& image)
{
    image.clear();
}

} // namespace vexlore
