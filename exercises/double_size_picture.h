#pragma once

#include <QImage>
#include <QPixmap>

#include <filesystem>
#include <functional>

namespace vexlore {

class DoubleSizeLookup;

// Reads a picture file, checked; throws Failure naming the file and the fault.
using PictureReader = std::function<QImage(const std::filesystem::path&)>;

// The double-size version of `picture`, already read from `path`, to show in its place in an
// image control whose display has `ratio` device pixels per logical pixel; a null pixmap when
// `picture` itself is to be shown.
//
// Contract: where `ratio` is above 1 and the folder holds the picture's double-size version
// ("Alberta@2x.bmp" beside "Alberta.bmp"), that version read with `read`, its device pixel ratio
// set to 2, so that it takes exactly the logical size of `picture` and is drawn with all its
// pixels; `lookup` finds it. A null pixmap when there is none, when `read` refuses it, when it is not exactly twice
// the width and height of `picture`, or when it cannot be made a pixmap. Never throws; at a ratio
// of 1 it does not look for a version.
QPixmap DoubleSizePixmap(const QImage& picture, const std::filesystem::path& path, qreal ratio,
                         DoubleSizeLookup& lookup, const PictureReader& read);

} // namespace vexlore
