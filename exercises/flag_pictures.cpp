#include "exercises/flag_pictures.h"

#include "failure/failure.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

namespace vexlore {

namespace {

constexpr qreal DoubleSize = 2;

const char* QtFormatName(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Png:
        return "png";
    case PictureFormat::Jpeg:
        return "jpeg";
    default:
        return "bmp";
    }
}

QImage DecodePicture(const std::filesystem::path& path, const PictureFiles::Picture& file)
{
    QBuffer buffer;
    buffer.setData(file.bytes.data(), static_cast<qsizetype>(file.bytes.size()));
    buffer.open(QIODevice::ReadOnly);
    // The format the checks found, never one Qt would guess from the content.
    QImageReader reader(&buffer, QtFormatName(file.format));
    reader.setDecideFormatFromContent(false);
    const QImage picture = reader.read();
    if (picture.isNull())
        PictureFiles::ThrowLoadFailure(path, Failure::Shown(reader.errorString().toStdString()));
    return picture;
}

QPixmap ToPixmap(const std::filesystem::path& path, const QImage& picture)
{
    QPixmap pixmap = QPixmap::fromImage(picture);
    if (pixmap.isNull())
        PictureFiles::ThrowLoadFailure(
            path, Failure::Phrase("vexlore::FlagPictures", VEXLORE_TRANSLATABLE("vexlore::FlagPictures", "Not enough memory to show it")));
    return pixmap;
}

QImage ReadPicture(const PictureFiles& files, const std::filesystem::path& path)
{
    return DecodePicture(path, files.Read(path));
}

// The double-size version of `picture`, read from `path`, for a display of `ratio` device pixels
// per logical pixel; a null image when the picture itself is to be shown. A broken version is no
// reason to stop: the picture itself is sound.
QImage DoubleSizePicture(PictureFiles& files, const QImage& picture, const std::filesystem::path& path, qreal ratio)
{
    if (ratio <= 1)
        return {};
    const std::filesystem::path sharp = files.DoubleSizeOf(path);
    if (sharp.empty())
        return {};
    try {
        QImage sharpPicture = ReadPicture(files, sharp);
        if (sharpPicture.size() != picture.size() * DoubleSize)
            return {};
        sharpPicture.setDevicePixelRatio(DoubleSize);
        return sharpPicture;
    } catch (const Failure&) {
        return {};
    }
}

} // namespace

FlagPictures::FlagPictures(std::filesystem::path appFolder, NameKey key)
    : m_files(std::move(appFolder), std::move(key))
{
}

void FlagPictures::Show(QLabel& image, std::string_view name)
{
    ShowFile(image, m_files.FlagPicturePath(name));
}

void FlagPictures::ShowFile(QLabel& image, const std::filesystem::path& path)
{
    const QImage picture = ReadPicture(m_files, path);
    QPixmap pixmap = QPixmap::fromImage(DoubleSizePicture(m_files, picture, path, image.devicePixelRatioF()));
    if (pixmap.isNull())
        pixmap = ToPixmap(path, picture);
    image.setPixmap(pixmap);
    image.resize(picture.size());
}

QPixmap FlagPictures::Small(std::string_view name, QSize box, qreal ratio)
{
    const std::filesystem::path path = m_files.FlagPicturePath(name);
    const QImage picture = ReadPicture(m_files, path);
    const QImage sharp = DoubleSizePicture(m_files, picture, path, ratio);
    const QImage& source = sharp.isNull() ? picture : sharp;
    // Never larger than the picture itself, and drawn with the display's own pixels.
    const QSize size = picture.size().boundedTo(picture.size().scaled(box, Qt::KeepAspectRatio));
    QImage small = source.scaled((QSizeF(size) * ratio).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    small.setDevicePixelRatio(ratio);
    return ToPixmap(path, small);
}

void FlagPictures::ShowSmall(QLabel& image, std::string_view name, QSize box)
{
    const QPixmap small = Small(name, box, image.devicePixelRatioF());
    image.setPixmap(small);
    image.resize(small.deviceIndependentSize().toSize());
}

void FlagPictures::Clear(QLabel& image)
{
    image.clear();
}

} // namespace vexlore
