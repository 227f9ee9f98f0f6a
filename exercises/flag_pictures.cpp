#include "exercises/flag_pictures.h"

#include "failure/failure.h"
#include "platform/application_folder.h"
#include "widgets/layout_scale.h"

#include <QAbstractButton>
#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QImageReader>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QLoggingCategory>
#include <QPixmap>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <new>

namespace vexlore {

namespace {

// What an image control shows, kept on the control so that it can be drawn again at a new scale:
// the picture file, or the name and box of a small flag.
constexpr char ShownFileProperty[] = "vexloreShownFile";
constexpr char ShownSmallProperty[] = "vexloreShownSmall";
// The name of the flag a list item shows, and the box of a list's flags at a scale of 1.
constexpr int ListedNameRole = Qt::UserRole + 1;
constexpr char ListedBoxProperty[] = "vexloreListedBox";
// The name and box of the flag a button shows.
constexpr char ButtonFlagProperty[] = "vexloreButtonFlag";

// A listed flag on a canvas of `box`, at its left and centred in height. Drawn in the display's
// own pixels, so that the flag keeps every one of them.
QIcon ListIcon(const QPixmap& flag, QSize box)
{
    const qreal ratio = flag.devicePixelRatio();
    QImage picture = flag.toImage();
    picture.setDevicePixelRatio(1);
    QImage canvas((QSizeF(box) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.drawImage(QPoint(0, (canvas.height() - picture.height()) / 2), picture);
    painter.end();
    canvas.setDevicePixelRatio(ratio);
    return QIcon(QPixmap::fromImage(canvas));
}

constexpr qreal DoubleSize = 2;

// The logging category under which Qt's JPEG reader passes libjpeg's messages on.
constexpr char JpegReaderCategory[] = "qt.gui.imageio.jpeg";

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

Failure::Argument Phrase(const char* text)
{
    return Failure::Phrase("vexlore::FlagPictures", text);
}

[[noreturn]] void ThrowNoMemory(const std::filesystem::path& path)
{
    PictureFiles::ThrowLoadFailure(path, Phrase(VEXLORE_TRANSLATABLE("vexlore::FlagPictures", "Not enough memory to show it")));
}

// A picture file's bytes as a device for Qt's readers, which tells whether a reader asked for
// more than the file holds. A JPEG decoder that does so met the end of the file before the end
// marker: Qt's JPEG reader then makes up an end marker and paints what is missing grey.
class PictureBytes : public QIODevice {
public:
    explicit PictureBytes(const std::string& bytes) : m_bytes(bytes) { open(ReadOnly | Unbuffered); }

    bool isSequential() const override { return false; }
    qint64 size() const override { return static_cast<qint64>(m_bytes.size()); }

    bool ReadPastEnd() const { return m_readPastEnd; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 count = std::min(maxSize, size() - pos());
        if (count <= 0) {
            m_readPastEnd = m_readPastEnd || maxSize > 0;
            return 0;
        }
        std::memcpy(data, m_bytes.data() + pos(), static_cast<std::size_t>(count));
        return count;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const std::string& m_bytes;
    bool m_readPastEnd = false;
};

// Listens, while it lives, to what Qt's JPEG reader says on this thread, and learns whether libjpeg
// met the end of the data before the end of the picture ("Corrupt JPEG data: premature end of
// data segment"), as it does for a cut file that still ends in an end marker. Its other warnings
// ("Corrupt JPEG data: 2 extraneous bytes before marker 0xdb") are no fault: libjpeg reads on
// and the picture is whole. libjpeg reports only the first warning of a picture. The reader's
// warnings are heard whatever the logging rules say, and every message still reaches the handler
// installed before. Qt's message handler and category filter are plain functions, hence the
// statics: the listener of this thread, and what was installed before.
class JpegReaderWarnings {
public:
    JpegReaderWarnings()
    {
        t_listener = this;
        s_previousHandler.store(qInstallMessageHandler(&Listen));
        s_previousFilter.store(QLoggingCategory::installFilter(&HearWarnings));
    }

    ~JpegReaderWarnings()
    {
        QLoggingCategory::installFilter(s_previousFilter.load());
        qInstallMessageHandler(s_previousHandler.load());
        t_listener = nullptr;
    }

    JpegReaderWarnings(const JpegReaderWarnings&) = delete;
    JpegReaderWarnings& operator=(const JpegReaderWarnings&) = delete;

    bool PrematureEnd() const { return m_prematureEnd; }

private:
    static void Listen(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (t_listener && context.category && std::strcmp(context.category, JpegReaderCategory) == 0
            && message.contains(QLatin1String("premature end"), Qt::CaseInsensitive))
            t_listener->m_prematureEnd = true;
        if (const QtMessageHandler previous = s_previousHandler.load())
            previous(type, context, message);
    }

    static void HearWarnings(QLoggingCategory* category)
    {
        if (const QLoggingCategory::CategoryFilter previous = s_previousFilter.load())
            previous(category);
        if (std::strcmp(category->categoryName(), JpegReaderCategory) == 0)
            category->setEnabled(QtWarningMsg, true);
    }

    static thread_local JpegReaderWarnings* t_listener;
    static std::atomic<QtMessageHandler> s_previousHandler;
    static std::atomic<QLoggingCategory::CategoryFilter> s_previousFilter;

    bool m_prematureEnd = false;
};

thread_local JpegReaderWarnings* JpegReaderWarnings::t_listener = nullptr;
std::atomic<QtMessageHandler> JpegReaderWarnings::s_previousHandler{nullptr};
std::atomic<QLoggingCategory::CategoryFilter> JpegReaderWarnings::s_previousFilter{nullptr};

// Decodes a checked picture file, turned as its EXIF orientation says (a phone's photo is stored
// as the camera was held). A JPEG is shown only whole: its decoder, not a walk through its data,
// tells whether the file ended before the picture did.
QImage DecodePicture(const std::filesystem::path& path, const PictureFiles::Picture& file)
{
    PictureBytes bytes(file.bytes);
    // The format the checks found, never one Qt would guess from the content.
    QImageReader reader(&bytes, QtFormatName(file.format));
    reader.setDecideFormatFromContent(false);
    reader.setAutoTransform(true);
    QImage picture;
    bool cut = false;
    {
        const JpegReaderWarnings warnings;
        picture = reader.read();
        cut = file.format == PictureFormat::Jpeg && (bytes.ReadPastEnd() || warnings.PrematureEnd());
    }
    if (cut) {
        PictureFiles::ThrowLoadFailure(
            path, Phrase(VEXLORE_TRANSLATABLE("vexlore::FlagPictures", "File is truncated (its JPEG data ends before the end of the picture)")));
    }
    if (picture.isNull())
        PictureFiles::ThrowLoadFailure(path, Failure::Shown(reader.errorString().toStdString()));
    return picture;
}

// The picture at `path`, read, checked and decoded; a want of memory on the way is a failure
// that names the file.
QImage ReadPicture(const PictureFiles& files, const std::filesystem::path& path)
{
    try {
        return FlagPictures::Decode(path, files.Read(path));
    } catch (const std::bad_alloc&) {
        ThrowNoMemory(path);
    }
}

// The picture at `path` as a display of `ratio` device pixels per logical pixel shows it: above 1,
// its double-size version with a device pixel ratio of 2, where that is sound and exactly twice
// the picture's width and height; otherwise the picture itself. Either way its logical size is
// the picture's. A broken double-size version is no reason to stop: the picture itself is sound.
QImage PictureFor(PictureFiles& files, const std::filesystem::path& path, qreal ratio)
{
    const QImage picture = ReadPicture(files, path);
    if (ratio <= 1)
        return picture;
    const std::filesystem::path sharp = files.DoubleSizeOf(path);
    if (sharp.empty())
        return picture;
    try {
        QImage sharpPicture = ReadPicture(files, sharp);
        if (sharpPicture.size() != picture.size() * DoubleSize)
            return picture;
        sharpPicture.setDevicePixelRatio(DoubleSize);
        return sharpPicture;
    } catch (const Failure&) {
        return picture;
    }
}

// The logical size a picture of `size` is shown at in a place of at most `place`: its own, or,
// when it is larger, the largest of its proportions that fits.
QSize ShownSize(const QSizeF& size, const QSize& place)
{
    const QSize own = size.toSize();
    if (own.width() <= place.width() && own.height() <= place.height())
        return own;
    const QSize fitted = own.scaled(place, Qt::KeepAspectRatio);
    return {std::max(1, fitted.width()), std::max(1, fitted.height())};
}

// `picture`, read from `path`, as a pixmap of the logical size `shown` drawn for `ratio` device
// pixels per logical pixel, smoothly scaled where it needs to be. Throws Failure naming the file
// when there is no memory for it.
QPixmap Drawn(const std::filesystem::path& path, const QImage& picture, const QSize& shown, qreal ratio)
{
    try {
        QImage drawn = picture;
        if (picture.deviceIndependentSize() != QSizeF(shown) || picture.devicePixelRatio() != ratio) {
            drawn = picture.scaled((QSizeF(shown) * ratio).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            drawn.setDevicePixelRatio(ratio);
        }
        QPixmap pixmap = QPixmap::fromImage(drawn);
        if (pixmap.isNull())
            ThrowNoMemory(path);
        return pixmap;
    } catch (const std::bad_alloc&) {
        ThrowNoMemory(path);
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
    const double scale = LayoutScale::Of(image);
    const qreal ratio = image.devicePixelRatioF();
    // The double-size picture wherever the flag takes more than one pixel per pixel of its own.
    const QImage picture = PictureFor(m_files, path, ratio * scale);
    const QSize shown = ShownSize(picture.deviceIndependentSize() * scale, image.maximumSize());
    // At its own scale a picture keeps its own pixels; scaled, it is drawn for the display's.
    image.setPixmap(Drawn(path, picture, shown, scale == 1 ? picture.devicePixelRatio() : std::max<qreal>(ratio, 1)));
    image.resize(shown);
    image.setProperty(ShownFileProperty, ToQString(path));
    image.setProperty(ShownSmallProperty, QVariant());
}

QPixmap FlagPictures::Small(std::string_view name, QSize box, qreal ratio)
{
    const std::filesystem::path path = m_files.FlagPicturePath(name);
    const QImage picture = PictureFor(m_files, path, ratio);
    // Never larger than the picture itself, and drawn with the display's own pixels.
    return Drawn(path, picture, ShownSize(picture.deviceIndependentSize(), box), ratio);
}

void FlagPictures::ShowSmall(QLabel& image, std::string_view name, QSize box)
{
    const double scale = LayoutScale::Of(image);
    const QPixmap small = Small(name, (QSizeF(box) * scale).toSize(), image.devicePixelRatioF());
    image.setPixmap(small);
    image.resize(small.deviceIndependentSize().toSize());
    image.setProperty(ShownFileProperty, QVariant());
    image.setProperty(ShownSmallProperty, QVariantList{QString::fromStdString(std::string(name)), box});
}

void FlagPictures::ShowOnButton(QAbstractButton& button, std::string_view name, QSize box)
{
    const QPixmap small = Small(name, (QSizeF(box) * LayoutScale::Of(button)).toSize(), button.devicePixelRatioF());
    button.setIcon(QIcon(small));
    button.setIconSize(small.deviceIndependentSize().toSize());
    button.setProperty(ButtonFlagProperty, QVariantList{QString::fromStdString(std::string(name)), box});
}

void FlagPictures::ClearButton(QAbstractButton& button)
{
    button.setIcon(QIcon());
    button.setProperty(ButtonFlagProperty, QVariant());
}

QImage FlagPictures::Picture(std::string_view name)
{
    return ReadPicture(m_files, m_files.FlagPicturePath(name));
}

void FlagPictures::ShowListed(QListWidgetItem& item, std::string_view name, QSize box)
{
    QListWidget& list = *item.listWidget();
    const QSize scaled = (QSizeF(box) * LayoutScale::Of(list)).toSize();
    list.setProperty(ListedBoxProperty, box);
    list.setIconSize(scaled);
    item.setIcon(ListIcon(Small(name, scaled, list.devicePixelRatioF()), scaled));
    item.setData(ListedNameRole, QString::fromStdString(std::string(name)));
}

void FlagPictures::Redraw(QWidget& window)
{
    for (QListWidget* list : window.findChildren<QListWidget*>()) {
        const QSize box = list->property(ListedBoxProperty).toSize();
        for (int row = 0; row < list->count(); ++row) {
            QListWidgetItem& item = *list->item(row);
            const QString name = item.data(ListedNameRole).toString();
            if (!name.isEmpty())
                ShowListed(item, name.toStdString(), box);
        }
    }
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        const QVariantList flag = button->property(ButtonFlagProperty).toList();
        if (flag.size() == 2)
            ShowOnButton(*button, flag.at(0).toString().toStdString(), flag.at(1).toSize());
    }
    for (QLabel* image : window.findChildren<QLabel*>()) {
        if (image->pixmap().isNull())
            continue;
        const QVariant file = image->property(ShownFileProperty);
        const QVariantList small = image->property(ShownSmallProperty).toList();
        if (file.isValid())
            ShowFile(*image, ToPath(file.toString()));
        else if (small.size() == 2)
            ShowSmall(*image, small.at(0).toString().toStdString(), small.at(1).toSize());
    }
}

QImage FlagPictures::Decode(const std::filesystem::path& path, const PictureFiles::Picture& file)
{
    try {
        return DecodePicture(path, file);
    } catch (const std::bad_alloc&) {
        ThrowNoMemory(path);
    }
}

void FlagPictures::Clear(QLabel& image)
{
    image.clear();
    image.setProperty(ShownFileProperty, QVariant());
    image.setProperty(ShownSmallProperty, QVariant());
}

} // namespace vexlore
