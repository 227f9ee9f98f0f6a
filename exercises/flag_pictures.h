#pragma once

#include "files/file_lookup.h"
#include "files/picture_files.h"

#include <QPixmap>
#include <QSize>

#include <filesystem>
#include <string_view>

class QLabel;

namespace vexlore {

// Shows the flag pictures in the exercise windows: the one way a picture goes from its name to
// the screen. PictureFiles finds, reads and checks the file; this decodes it and chooses the
// double-size version by the display's device pixel ratio.
class FlagPictures {
public:
    // `key` is how picture files are matched when no file has the exact name (PictureFiles).
    FlagPictures(std::filesystem::path appFolder, NameKey key);

    // Shows the flag of `name` (PictureFiles::FlagPicturePath) in the image control `image`, as
    // ShowFile does.
    void Show(QLabel& image, std::string_view name);

    // Shows the picture at `path` in `image` at its own size from the control's top-left corner:
    // the control takes the picture's size. Throws Failure, naming the file and the fault, when
    // PictureFiles::Read refuses it, Qt cannot decode it, or there is no memory to show it. On a
    // display of more than one device pixel per logical pixel, the picture's double-size version,
    // read and checked the same way, is shown in its place at the same logical size when it is
    // sound and exactly twice the width and height; otherwise the picture itself.
    void ShowFile(QLabel& image, const std::filesystem::path& path);

    // The flag of `name` made small, for a list of flags: scaled down, in proportion, to fit in
    // `box` (logical pixels; a picture already smaller keeps its size), and drawn for a display of
    // `ratio` device pixels per logical pixel, from the double-size version where Show would use
    // it. Throws Failure as ShowFile does.
    QPixmap Small(std::string_view name, QSize box, qreal ratio);

    // Shows the small flag of `name` (Small, for the control's display) in `image`, which takes
    // its size.
    void ShowSmall(QLabel& image, std::string_view name, QSize box);

    // Removes the picture from the image control.
    static void Clear(QLabel& image);

private:
    PictureFiles m_files;
};

} // namespace vexlore
