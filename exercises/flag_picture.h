#pragma once

#include <filesystem>

class QLabel;

namespace vexlore {

// Loads the picture at `path` into the image control `image`, shown at its own size from the
// control's top-left corner: the control takes the picture's size. Throws std::runtime_error,
// naming the file and the fault, when the file is missing or is no picture Qt can read.
void LoadPicture(QLabel& image, const std::filesystem::path& path);

// Removes the picture from the image control.
void ClearPicture(QLabel& image);

} // namespace vexlore
