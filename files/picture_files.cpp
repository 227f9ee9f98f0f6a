/*
 * Turns a province name into the path of its flag picture, and a path into checked bytes for the
 * decoder. Read loads the file into one string, runs CheckPicture over that string and returns it
 * with the format found, so a Picture that comes back has passed both steps. Trouble on the way
 * leaves as a Failure: the helpers choose a translatable phrase for the reason, and
 * ThrowLoadFailure sets it into a sentence naming the file, though a read error has a sentence of
 * its own.
 */
#include "files/picture_files.h"

#include "files/file_reason.h"
#include "files/opened_file.h"
#include "files/visible_text.h"

#include <cstdlib>
#include <optional>
#include <span>
#include <system_error>
#include <utility>
#include <vector>

namespace vexlore {

namespace {

constexpr std::string_view PictureFolderName = "Pennox";
constexpr std::string_view PictureExtension = ".bmp";

// The longest file name, in bytes, that the file systems the program runs on take.
constexpr std::size_t MaxFileNameLength = 255;

Failure::Argument Shown(std::string text)
{
    return Failure::Shown(std::move(text));
}

bool LeadsOutsideFolder(std::string_view name)
{
    // The length 3 is given because the literal holds a NUL: built from the pointer alone, the
    // view would end before it, and a name with a NUL inside would pass.
    return name == "." || name == ".." || name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos;
}

// The longest picture file read. A BMP at the size limit, 32 bits a pixel, takes 16 MiB; a
// longer file is no flag picture, and is refused before it is read.
constexpr std::uint64_t MaxPictureFileLength = 32 * 1024 * 1024;

using Argument = Failure::Argument;

// Spelled the same as the first argument of the VEXLORE_TRANSLATABLE uses below; a change to one
// has to be made to the others.
constexpr char Context[] = "vexlore::PictureFiles";

// The values fill the numbered places of the text in order, the first one %1.
Argument Phrase(const char* text, std::vector<std::string> values = {})
{
    return Failure::Phrase(Context, text, std::move(values));
}


// The whole file, read once: the checks and the decoder then work on the same bytes. Opened
// first and looked at afterwards, so that nothing put at the path can block the program.
std::string ReadPictureFile(const std::filesystem::path& path)
{
    OpenedFile file(path);
    if (!file.IsOpen())
        PictureFiles::ThrowLoadFailure(path, FileReason(file.Look()));
    // Tested before the bytes are read, so an oversized file costs no memory. A file of exactly
    // 33554432 bytes still passes.
    if (file.Size() > MaxPictureFileLength) {
        PictureFiles::ThrowLoadFailure(path, Phrase(VEXLORE_TRANSLATABLE("vexlore::PictureFiles", "File is too large (%1 bytes; the limit is %2)"),
                                      {std::to_string(file.Size()), std::to_string(MaxPictureFileLength)}));
    }
    std::string bytes;
    std::error_code error;
    // ReadAll can fail without setting an error code; that case is reported as a file that changed
    // while it was read.
    if (!file.ReadAll(bytes, MaxPictureFileLength, error)) {
        throw Failure(Context, VEXLORE_TRANSLATABLE("vexlore::PictureFiles", "The flag picture \"%1\" could not be loaded: Read error (%2)."),
                            {Failure::Shown(VisiblePath(path)),
                             error ? ErrorReason(error)
                                   : Phrase(VEXLORE_TRANSLATABLE("vexlore::PictureFiles", "it changed while it was read"))});
    }
    return bytes;
}

// The fault CheckPicture found, in words; none when it found none.
std::optional<Argument> PictureFaultText(const PictureCheck& check)
{
    const auto number = [](auto value) { return std::to_string(value); };
    // Rows count in file order, and run-length bitmaps are accepted only bottom-up, so row 1 in
    // these messages is the lowest row of the picture.
    const std::string row = number(check.row);
    const std::string height = number(std::abs(check.height));
    switch (check.fault) {
    case PictureFault::None:
        return std::nullopt;
    case PictureFault::UnsupportedFormat:
        if (check.format == PictureFormat::Gif)
            return Phrase(VEXLORE_TRANSLATABLE("vexlore::PictureFiles", "Unsupported image format (a %1 picture; flag pictures are BMP, PNG or JPEG)"), {"GIF"});
        return Phrase(VEXLORE_TRANSLATABLE("vexlore::PictureFiles", "Unsupported image format"));
    case PictureFault::UnsupportedBitmap:
        return Phrase(VEXLORE_TRANSLATABLE("vexlore::PictureFiles", "Unsupported BMP layout (header of %1 bytes, %2 bits per pixel, compression %3)"),
                      {number(check.headerSize), number(check.bitsPerPixel), number(check.compression)});
    // For example, a 24-bit BMP with a 40-byte header has headers ending at byte 14 + 40 = 54, so
    // an offset of 50 is reported here; with 8 bits and a full palette of 256 entries the end is
    // 54 + 1024 = 1078.
    case PictureFault::PixelsInsideHeaders:
        return Phrase(VEXLORE_TRANSLATABLE("vexlore::PictureFiles", "Its pixel data offset (%1) lies inside its headers and colour table, which end at byte %2"),
                      {number(check.pixelsOffset), number(check.headersEnd)});
    case PictureFault::InvalidSize:
        return Phrase(VEXLORE_TRANSLATABLE("vexlore::PictureFiles", "Invalid picture size (%1 x %2 pixels)"), {number(check.width), number(check.height)});
    // One value serves both sides of the limit, since %3 stands twice in the text.
    case PictureFault::TooLarge:
        return Phrase(VEXLORE_TRANSLATABLE("vexlore::PictureFiles", "Picture too large (%1 x %2 pixels; the limit is %3 x %3)"),
                      {number(check.width), number(check.height), number(MaxPictureSide)});
    // For example, 177 x 105 pixels at 24 bits take rows of 532 bytes, padding included, so with a
    // pixel offset of 54 the file needs 54 + 532 * 105 = 55914 bytes.
    case PictureFault::Truncated:
        return Phrase(VEXLORE_TRANSLATABLE("vexlore::PictureFiles", "File is truncated (%1 of %2 bytes)"), {number(check.fileLength), number(check.neededLength)});
    case PictureFault::CompressedTruncated:
        return Phrase(VEXLORE_TRANSLATABLE("vexlore::PictureFiles", "File is truncated (its compressed pixels end in row %1 of %2)"), {row, height});
    case PictureFault::CompressedGap:
        return Phrase(VEXLORE_TRANSLATABLE("vexlore::PictureFiles", "Its compressed pixels leave pixels of row %1 of %2 unset"), {row, height});
    case PictureFault::CompressedOverrun:
        return Phrase(VEXLORE_TRANSLATABLE("vexlore::PictureFiles", "Its compressed pixels run past the end of row %1 of %2"), {row, height});
    case PictureFault::JpegTruncated:
        return Phrase(VEXLORE_TRANSLATABLE("vexlore::PictureFiles", "File is truncated (its JPEG data ends before the end of the picture)"));
    }
    // The switch has no default, so a compiler can warn of a PictureFault without a case. Such a
    // value would arrive here and count as no fault, letting the picture through.
    return std::nullopt;
}

// Refuses a file that is no picture the program reads, is too large, or would be decoded with
// pixels the file does not define (Qt's BMP reader leaves them as the memory held them, its JPEG
// reader paints a cut file's rest grey).
PictureFormat CheckPictureBytes(const std::filesystem::path& path, const std::string& bytes)
{
    // The span only borrows the string's bytes, and the result holds plain figures, so nothing
    // refers to them afterwards.
    const PictureCheck check =
        CheckPicture(std::span(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()));
    if (std::optional<Argument> fault = PictureFaultText(check))
        PictureFiles::ThrowLoadFailure(path, std::move(*fault));
    // A format is no proof of a readable header: a file holding just "BM" comes back as Bmp
    // without a fault.
    return check.format;
}

} // namespace

// Members are initialised in the order the class declares them, so the key is copied into
// m_nameKey before it is moved into m_doubleSizes. Declaring m_doubleSizes first would leave
// m_nameKey a copy of a moved-from key.
PictureFiles::PictureFiles(std::filesystem::path appFolder, NameKey key)
    : m_appFolder(std::move(appFolder))
    , m_nameKey(key)
    , m_doubleSizes(std::move(key))
{
}

void PictureFiles::ThrowLoadFailure(const std::filesystem::path& path, Failure::Argument reason)
{
    // The sentence brings its own full stop, so a reason is a phrase without one.
    throw Failure(Context, VEXLORE_TRANSLATABLE("vexlore::PictureFiles", "The flag picture \"%1\" could not be loaded: %2."),
                  {Failure::Shown(VisiblePath(path)), std::move(reason)});
}

std::filesystem::path PictureFiles::FlagPicturePath(std::string_view name) const
{
    if (LeadsOutsideFolder(name)) {
        throw Failure(Context, VEXLORE_TRANSLATABLE("vexlore::PictureFiles",
                                                 "The province name \"%1\" cannot name a flag picture, because it "
                                                 "would lead outside the picture folder \"%2\"."),
                            {Shown(VisibleText(name)), Shown(VisiblePath(m_appFolder / PictureFolderName))});
    }
    const std::string fileName = std::string(name) + std::string(PictureExtension);
    // The extension counts too: a name of 251 bytes gives 255 and passes, one of 252 is refused.
    if (fileName.size() > MaxFileNameLength) {
        throw Failure(Context, VEXLORE_TRANSLATABLE("vexlore::PictureFiles",
                                                 "The province name \"%1\" is too long to name a flag picture: "
                                                 "\"%2\" would be a file name of %3 bytes, and the limit is %4."),
                            {Shown(VisibleText(name)), Shown(VisibleText(fileName)), Shown(std::to_string(fileName.size())),
                             Shown(std::to_string(MaxFileNameLength))});
    }
    // The folder is looked up first because its name may differ in case as well, and the file is
    // then sought in the folder that was found.
    const std::filesystem::path folder = FindIgnoringCase(m_appFolder, PictureFolderName, m_nameKey);
    return FindIgnoringCase(folder, fileName, m_nameKey);
}

PictureFiles::Picture PictureFiles::Read(const std::filesystem::path& path) const
{
    Picture picture;
    picture.bytes = ReadPictureFile(path);
    picture.format = CheckPictureBytes(path, picture.bytes);
    return picture;
}

} // namespace vexlore
