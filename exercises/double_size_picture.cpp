#include "exercises/double_size_picture.h"

#include "quiz_data/double_size_lookup.h"

#include "quiz_data/failure.h"

namespace vexlore {

namespace {

constexpr qreal DoubleSize = 2;

} // namespace

QPixmap DoubleSizePixmap(const QImage& picture, const std::filesystem::path& path, qreal ratio,
                         DoubleSizeLookup& lookup, const PictureReader& read)
{
    if (ratio <= 1)
        return {};
    const std::filesystem::path sharp = lookup.Find(path);
    if (sharp.empty())
        return {};
    try {
        QImage sharpPicture = read(sharp);
        if (sharpPicture.size() != picture.size() * DoubleSize)
            return {};
        sharpPicture.setDevicePixelRatio(DoubleSize);
        return QPixmap::fromImage(sharpPicture);
    } catch (const Failure&) {
        // A broken double-size version is no reason to stop: the picture itself is sound.
        return {};
    }
}

} // namespace vexlore
