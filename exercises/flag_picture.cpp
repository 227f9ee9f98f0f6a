/*
 * Puts a picture file on a label, or throws a Failure that names the file and the reason. The file
 * is read whole into memory, its bytes are checked, and only then does Qt decode them, in the
 * format the check found. A double-size version is shown instead where one fits the display. The
 * label is touched last, so a failed load leaves it showing what it showed before.
 */
#include "exercises/flag_picture.h"

#include "exercises/double_size_picture.h"
#include "quiz_data/file_reason.h"
#include "quiz_data/opened_file.h"
#include "quiz_data/picture_check.h"
#include "quiz_data/failure.h"
#include "quiz_data/visible_text.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace vexlore {

namespace {

// The longest picture file read. A BMP at the size limit, 32 bits a pixel, takes 16 MiB; a
// longer file is no flag picture, and is refused before it is read.
constexpr std::uint64_t MaxPictureFileLength = 32 * 1024 * 1024;

using Argument = Failure::Argument;

// The same text stands as the first argument of each VEXLORE_TRANSLATABLE below; the two have to
// change together.
constexpr char Context[] = "vexlore::QuizData";

Argument Phrase(const char* text, std::vector<std::string> values = {})
{
    return Failure::Phrase(Context, text, std::move(values));
}

Argument Shown(const QString& text)
{
    return Failure::Shown(text.toStdString());
}

// The reason lands at %2, before the sentence's own full stop, so the reason texts in this code
// end without one.
[[noreturn]] void ThrowLoadFailure(const std::filesystem::path& path, Argument reason)
{
    throw Failure(Context, VEXLORE_TRANSLATABLE("vexlore::QuizData", "The flag picture \"%1\" could not be loaded: %2."),
                        {Failure::Shown(VisiblePath(path)), std::move(reason)});
}

// The whole file, read once: the checks and the decoder then work on the same bytes. Opened
// first and looked at afterwards, so that nothing put at the path can block the program.
QByteArray ReadPictureFile(const std::filesystem::path& path)
{
    OpenedFile file(path);
    // The reason is looked up only after opening has failed; a file that opens goes straight on to
    // the size check.
    if (!file.IsOpen())
        ThrowLoadFailure(path, FileReason(file.Look()));
    // A file of exactly 33554432 bytes still passes; one byte more is refused.
    if (file.Size() > MaxPictureFileLength) {
        ThrowLoadFailure(path, Phrase(VEXLORE_TRANSLATABLE("vexlore::QuizData", "File is too large (%1 bytes; the limit is %2)"),
                                      {std::to_string(file.Size()), std::to_string(MaxPictureFileLength)}));
    }
    std::string bytes;
    std::error_code error;
    // The limit is given again because the file can grow after its size was looked at. A failure
    // that leaves the error code empty is no system error, and is reported as a change during
    // reading.
    if (!file.ReadAll(bytes, MaxPictureFileLength, error)) {
        throw Failure(Context, VEXLORE_TRANSLATABLE("vexlore::QuizData", "The flag picture \"%1\" could not be loaded: Read error (%2)."),
                            {Failure::Shown(VisiblePath(path)),
                             error ? ErrorReason(error)
                                   : Phrase(VEXLORE_TRANSLATABLE("vexlore::QuizData", "it changed while it was read"))});
    }
    // This constructor copies the bytes, so the result stays valid when the local string goes.
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The fault CheckPicture found, in words; none when it found none.
std::optional<Argument> PictureFaultText(const PictureCheck& check)
{
    const auto number = [](auto value) { return std::to_string(value); };
    const std::string row = number(check.row);
    // A BMP stores a negative height when its rows run from the top down; a height of -50 is shown
    // as "row 3 of 50". The two size messages below give the height with its sign.
    const std::string height = number(std::abs(check.height));
    switch (check.fault) {
    case PictureFault::None:
        return std::nullopt;
    case PictureFault::UnsupportedFormat:
        if (check.format == PictureFormat::Gif)
            return Phrase(VEXLORE_TRANSLATABLE("vexlore::QuizData", "Unsupported image format (a %1 picture; flag pictures are BMP, PNG or JPEG)"), {"GIF"});
        return Phrase(VEXLORE_TRANSLATABLE("vexlore::QuizData", "Unsupported image format"));
    case PictureFault::UnsupportedBitmap:
        return Phrase(VEXLORE_TRANSLATABLE("vexlore::QuizData", "Unsupported BMP layout (header of %1 bytes, %2 bits per pixel, compression %3)"),
                      {number(check.headerSize), number(check.bitsPerPixel), number(check.compression)});
    case PictureFault::PixelsInsideHeaders:
        return Phrase(VEXLORE_TRANSLATABLE("vexlore::QuizData", "Its pixel data offset (%1) lies inside its headers and colour table, which end at byte %2"),
                      {number(check.pixelsOffset), number(check.headersEnd)});
    case PictureFault::InvalidSize:
        return Phrase(VEXLORE_TRANSLATABLE("vexlore::QuizData", "Invalid picture size (%1 x %2 pixels)"), {number(check.width), number(check.height)});
    case PictureFault::TooLarge:
        // One value fills both places of %3, since the limit is the same for width and height.
        return Phrase(VEXLORE_TRANSLATABLE("vexlore::QuizData", "Picture too large (%1 x %2 pixels; the limit is %3 x %3)"),
                      {number(check.width), number(check.height), number(MaxPictureSide)});
    case PictureFault::Truncated:
        return Phrase(VEXLORE_TRANSLATABLE("vexlore::QuizData", "File is truncated (%1 of %2 bytes)"), {number(check.fileLength), number(check.neededLength)});
    case PictureFault::CompressedTruncated:
        return Phrase(VEXLORE_TRANSLATABLE("vexlore::QuizData", "File is truncated (its compressed pixels end in row %1 of %2)"), {row, height});
    case PictureFault::CompressedGap:
        return Phrase(VEXLORE_TRANSLATABLE("vexlore::QuizData", "Its compressed pixels leave pixels of row %1 of %2 unset"), {row, height});
    case PictureFault::CompressedOverrun:
        return Phrase(VEXLORE_TRANSLATABLE("vexlore::QuizData", "Its compressed pixels run past the end of row %1 of %2"), {row, height});
    case PictureFault::JpegTruncated:
        return Phrase(VEXLORE_TRANSLATABLE("vexlore::QuizData", "File is truncated (its JPEG data ends before the end of the picture)"));
    }
    // Reached only by a value without a case above. A fault newly added to PictureFault would end
    // here and count as no fault, so it needs its own case.
    return std::nullopt;
}

// Refuses a file that is no picture the program reads, is too large, or would be decoded with
// pixels the file does not define (Qt's BMP reader leaves them as the memory held them, its JPEG
// reader paints a cut file's rest grey).
PictureFormat CheckPictureBytes(const std::filesystem::path& path, const QByteArray& bytes)
{
    // The span only views the array's memory, so the bytes have to stay unchanged while the check
    // runs.
    const PictureCheck check = CheckPicture(
        std::span(reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<std::size_t>(bytes.size())));
    if (std::optional<Argument> fault = PictureFaultText(check))
        ThrowLoadFailure(path, std::move(*fault));
    return check.format;
}

const char* QtFormatName(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Png:
        return "png";
    case PictureFormat::Jpeg:
        return "jpeg";
    // Every format but PNG and JPEG goes to Qt's BMP reader; a further format to be decoded needs
    // its own case.
    default:
        return "bmp";
    }
}

QImage DecodePicture(const std::filesystem::path& path, const QByteArray& bytes, PictureFormat format)
{
    // The reader keeps a pointer to this buffer, so the buffer is declared first and is destroyed
    // last.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // The format the checks found, never one Qt would guess from the content.
    QImageReader reader(&buffer, QtFormatName(format));
    reader.setDecideFormatFromContent(false);
    const QImage picture = reader.read();
    // QImageReader reports a failed read by a null image. The reason is then Qt's own wording, not
    // one of the phrases listed here.
    if (picture.isNull())
        ThrowLoadFailure(path, Shown(reader.errorString()));
    return picture;
}

QPixmap ToPixmap(const std::filesystem::path& path, const QImage& picture)
{
    QPixmap pixmap = QPixmap::fromImage(picture);
    // The picture itself is not null at this point, as DecodePicture has refused that, so a null
    // pixmap means the conversion failed.
    if (pixmap.isNull())
        ThrowLoadFailure(path, Phrase(VEXLORE_TRANSLATABLE("vexlore::QuizData", "Not enough memory to show it")));
    return pixmap;
}

// Also handed to DoubleSizePixmap as its reader, so a double-size version passes the same length
// limit and checks. A Failure thrown there is caught and leads back to the plain picture, while
// one thrown for the plain picture reaches the caller of LoadPicture.
QImage ReadPicture(const std::filesystem::path& path)
{
    const QByteArray bytes = ReadPictureFile(path);
    const PictureFormat format = CheckPictureBytes(path, bytes);
    return DecodePicture(path, bytes, format);
}

} // namespace

void LoadPicture(QLabel& image, const std::filesystem::path& path, DoubleSizeLookup& doubleSizes)
{
    // The plain picture is read even when the double-size version will be shown: its size decides
    // whether that version fits, and sets the label's size.
    const QImage picture = ReadPicture(path);
    QPixmap pixmap = DoubleSizePixmap(picture, path, image.devicePixelRatioF(), doubleSizes, ReadPicture);
    if (pixmap.isNull())
        pixmap = ToPixmap(path, picture);
    // Everything that throws a Failure is done by now.
    image.setPixmap(pixmap);
    // The size comes from the picture, not the pixmap: for a picture of 100 x 60, a double-size
    // pixmap holds 200 x 120 pixels but, at its ratio of 2, is drawn at 100 x 60.
    image.resize(picture.size());
}

void ClearPicture(QLabel& image)
{
    // Only the content is removed; the size LoadPicture gave the label is not reset here.
    image.clear();
}

} // namespace vexlore
