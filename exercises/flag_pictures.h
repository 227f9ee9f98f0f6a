#pragma once

#include "files/file_lookup.h"
#include "files/picture_files.h"

#include <QImage>
#include <QPixmap>
#include <QSize>

#include <filesystem>
#include <string_view>

class QAbstractButton;
class QLabel;
class QListWidgetItem;
class QWidget;

namespace vexlore {

// Shows the flag pictures in the exercise windows: the one way a picture goes from its name to
// the screen. PictureFiles finds, reads and checks the file; this decodes it, learns from the
// decoder whether a JPEG is whole, chooses the double-size version by the display's device pixel
// ratio, and fits the picture into its place.
class FlagPictures {
public:
    // `key` is how picture files are matched when no file has the exact name (PictureFiles).
    FlagPictures(std::filesystem::path appFolder, NameKey key);

    // Shows the flag of `name` (PictureFiles::FlagPicturePath) in the image control `image`, as
    // ShowFile does.
    void Show(QLabel& image, std::string_view name);

    // Shows the picture at `path` in `image` from the control's top-left corner, at its own size
    // times the scale the window's layout is drawn at (LayoutScale) or, when that is larger than
    // the control's maximum size (the flag's place in its window), smoothly scaled down to the
    // largest size of its proportions that fits there; the control takes that size. A JPEG is turned as its EXIF orientation says. Throws Failure, naming the
    // file and the fault, when PictureFiles::Read refuses it, Qt cannot decode it, its JPEG data
    // ends before the picture does, or there is no memory to read or show it. On a display of
    // more than one device pixel per logical pixel, the picture's double-size version, read and
    // checked the same way, is shown in its place at the same logical size when it is sound and
    // exactly twice the width and height; otherwise the picture itself. The same holds wherever
    // the scale times the device pixel ratio is above 1.
    void ShowFile(QLabel& image, const std::filesystem::path& path);

    // The flag of `name` made small, for a list of flags: scaled down, in proportion, to fit in
    // `box` (logical pixels; a picture already smaller keeps its size), and drawn for a display of
    // `ratio` device pixels per logical pixel, from the double-size version where Show would use
    // it. Throws Failure as ShowFile does.
    QPixmap Small(std::string_view name, QSize box, qreal ratio);

    // Shows the small flag of `name` (Small, for the control's display) in `image`, which takes
    // its size.
    void ShowSmall(QLabel& image, std::string_view name, QSize box);

    // Shows the small flag of `name` (Small, for the button's display, within `box` times the
    // scale of its window) as the icon of `button`, whose icon size becomes the flag's.
    void ShowOnButton(QAbstractButton& button, std::string_view name, QSize box);

    // Takes the flag off `button` (ShowOnButton).
    static void ClearButton(QAbstractButton& button);

    // The flag of `name` as decoded, at its own size. Throws Failure as ShowFile does.
    QImage Picture(std::string_view name);

    // Shows the small flag of `name` as the icon of the list item `item`, on a canvas of `box`
    // (times the scale of the list's window), at its left and centred in height, so that every
    // name of the list starts at the same place whatever its flag's proportions; the list's icon
    // size becomes that canvas. Throws Failure as ShowFile does.
    void ShowListed(QListWidgetItem& item, std::string_view name, QSize box);

    // Draws again, for the scale its layout is drawn at now, every picture shown with Show,
    // ShowFile or ShowSmall in an image control of `window`, with ShowOnButton on its buttons, and
    // with ShowListed in its lists. Throws Failure as ShowFile does.
    void Redraw(QWidget& window);

    // Removes the picture from the image control.
    static void Clear(QLabel& image);

    // Decodes `file`, read and checked by PictureFiles from `path`, as every picture the program
    // shows is decoded: turned as its EXIF orientation says, and a JPEG only when it is whole.
    // Throws Failure naming the file when Qt cannot decode it, its JPEG data ends before the
    // picture does, or there is no memory to decode it. Needs no display.
    static QImage Decode(const std::filesystem::path& path, const PictureFiles::Picture& file);

private:
    PictureFiles m_files;
};

} // namespace vexlore
