#pragma once

#include <filesystem>

class QLabel;

namespace vexlore {

// Loads the picture at `path` into the image control `image`, shown at its own size from the
// control's top-left corner: the control takes the picture's size. Throws std::runtime_error,
// naming the file and the fault, when the file is missing, is no picture Qt can read, or is
// an uncompressed BMP picture that ends before its last row.
void LoadPicture(QLabel& image, const std::filesystem::path& path);

// Removes the picture from the image control.
void ClearPicture(QLabel& image);

} // namespace vexlore
