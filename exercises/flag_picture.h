#pragma once

#include <filesystem>

class QLabel;

namespace vexlore {

class DoubleSizeLookup;

// Loads the picture at `path` into the image control `image`, shown at its own size from the
// control's top-left corner: the control takes the picture's size. Throws Failure,
// naming the file (through VisiblePath) and the fault, when the path holds no regular file (said
// before opening anything), the file cannot be read or is longer than a flag picture can be, or
// CheckPicture refuses it (not BMP or PNG, too large, cut short, pixels the file leaves unset),
// Qt cannot decode it, or there is no memory to show it. The steps run in that order, each in a
// function of its own; the file is read once and decoded from memory. On a display of more than
// one device pixel per logical pixel, the picture's double-size version, read and checked the same
// way, is shown in its place at the same logical size where `doubleSizes` finds a sound one
// (DoubleSizePixmap); the control still takes the picture's own size.
void LoadPicture(QLabel& image, const std::filesystem::path& path, DoubleSizeLookup& doubleSizes);

// Removes the picture from the image control.
void ClearPicture(QLabel& image);

} // namespace vexlore
