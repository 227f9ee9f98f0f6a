#include "files/picture_check.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace vexlore {

namespace {

using Bytes = std::span<const unsigned char>;

constexpr std::size_t FileHeaderSize = 14;
constexpr std::uint32_t CoreHeaderSize = 12; // the oldest info header, with 16-bit sizes
constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::uint32_t Os2HeaderSize = 64;
constexpr std::uint32_t V4HeaderSize = 108;
constexpr std::uint32_t V5HeaderSize = 124;

constexpr std::uint32_t Uncompressed = 0;
constexpr std::uint32_t Rle8 = 1;
constexpr std::uint32_t Rle4 = 2;
constexpr std::uint32_t BitFields = 3;

bool StartsWith(Bytes file, std::string_view magic)
{
    return file.size() >= magic.size()
        && std::equal(magic.begin(), magic.end(), file.begin(),
                      [](char m, unsigned char b) { return static_cast<unsigned char>(m) == b; });
}

std::uint32_t Little32(Bytes file, std::size_t at)
{
    return static_cast<std::uint32_t>(file[at]) | static_cast<std::uint32_t>(file[at + 1]) << 8
        | static_cast<std::uint32_t>(file[at + 2]) << 16 | static_cast<std::uint32_t>(file[at + 3]) << 24;
}

std::uint16_t Little16(Bytes file, std::size_t at)
{
    return static_cast<std::uint16_t>(file[at] | file[at + 1] << 8);
}

std::uint32_t Big32(Bytes file, std::size_t at)
{
    return static_cast<std::uint32_t>(file[at]) << 24 | static_cast<std::uint32_t>(file[at + 1]) << 16
        | static_cast<std::uint32_t>(file[at + 2]) << 8 | static_cast<std::uint32_t>(file[at + 3]);
}

PictureFormat FormatOf(Bytes file)
{
    if (StartsWith(file, "BM"))
        return PictureFormat::Bmp;
    if (StartsWith(file, "\x89PNG\r\n\x1A\n"))
        return PictureFormat::Png;
    if (StartsWith(file, "\xFF\xD8\xFF"))
        return PictureFormat::Jpeg;
    if (StartsWith(file, "GIF8"))
        return PictureFormat::Gif;
    return PictureFormat::Unknown;
}

// Sets the size fault, if any, of a picture of width x height pixels.
void CheckSize(PictureCheck& check, std::int64_t width, std::int64_t height)
{
    check.width = width;
    check.height = height;
    if (width < 1 || height < 1)
        check.fault = PictureFault::InvalidSize;
    else if (width > MaxPictureSide || height > MaxPictureSide)
        check.fault = PictureFault::TooLarge;
}

bool IsReadableLayout(std::uint32_t bitsPerPixel, std::uint32_t compression)
{
    switch (compression) {
    case Uncompressed:
        return bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8 || bitsPerPixel == 16
            || bitsPerPixel == 24 || bitsPerPixel == 32;
    case Rle8:
        return bitsPerPixel == 8;
    case Rle4:
        return bitsPerPixel == 4;
    case BitFields:
        return bitsPerPixel == 16 || bitsPerPixel == 32;
    default:
        return false;
    }
}

// Walks run-length pixel data of a width x height picture from `pixels` and sets the fault of
// any pixel the runs leave unset. Runs are counted in pixels; absolute runs are padded to a whole
// 16-bit word in the file.
void CheckRunLengthPixels(PictureCheck& check, Bytes file, std::size_t pixels, std::int64_t width,
                          std::int64_t height, bool fourBit)
{
    std::size_t at = pixels;
    std::int64_t x = 0;
    std::int64_t y = 0;
    const auto fail = [&](PictureFault fault) {
        check.fault = fault;
        check.row = y + 1;
    };
    while (y < height) {
        if (file.size() - at < 2) {
            // Without its last end of line or end of bitmap, a picture whose every pixel is set is whole.
            if (!(y == height - 1 && x == width))
                fail(PictureFault::CompressedTruncated);
            return;
        }
        const unsigned count = file[at];
        const unsigned code = file[at + 1];
        at += 2;
        if (count > 0) {
            if (x + count > width)
                return fail(PictureFault::CompressedOverrun);
            x += count;
        } else if (code == 0) { // end of line
            if (x != width)
                return fail(PictureFault::CompressedGap);
            x = 0;
            ++y;
        } else if (code == 1) { // end of bitmap
            if (!(y == height - 1 && x == width))
                fail(PictureFault::CompressedGap);
            return;
        } else if (code == 2) { // delta: moves on, leaving pixels unset
            return fail(PictureFault::CompressedGap);
        } else { // absolute run of `code` pixels
            const std::size_t length = fourBit ? (code + 1) / 2 : code;
            const std::size_t padded = (length + 1) / 2 * 2;
            if (file.size() - at < padded)
                return fail(PictureFault::CompressedTruncated);
            if (x + code > width)
                return fail(PictureFault::CompressedOverrun);
            at += padded;
            x += code;
        }
    }
}

void CheckBitmap(PictureCheck& check, Bytes file)
{
    if (file.size() < FileHeaderSize + 4)
        return;
    const std::uint32_t pixelsOffset = Little32(file, 10);
    const std::uint32_t headerSize = Little32(file, FileHeaderSize);
    check.headerSize = headerSize;

    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint32_t compression = Uncompressed;
    std::uint32_t paletteUsed = 0;
    if (headerSize == CoreHeaderSize) {
        if (file.size() < FileHeaderSize + CoreHeaderSize)
            return;
        width = static_cast<std::int16_t>(Little16(file, 18));
        height = static_cast<std::int16_t>(Little16(file, 20));
        check.bitsPerPixel = Little16(file, 24);
    } else if (headerSize == InfoHeaderSize || headerSize == Os2HeaderSize || headerSize == V4HeaderSize
               || headerSize == V5HeaderSize) {
        if (file.size() < FileHeaderSize + InfoHeaderSize)
            return;
        width = static_cast<std::int32_t>(Little32(file, 18));
        height = static_cast<std::int32_t>(Little32(file, 22));
        check.bitsPerPixel = Little16(file, 28);
        compression = Little32(file, 30);
        paletteUsed = Little32(file, 46);
    } else {
        check.fault = PictureFault::UnsupportedBitmap;
        return;
    }
    check.compression = compression;
    const std::uint32_t bitsPerPixel = check.bitsPerPixel;
    if (!IsReadableLayout(bitsPerPixel, compression) || paletteUsed > 256) {
        check.fault = PictureFault::UnsupportedBitmap;
        return;
    }
    CheckSize(check, width, std::abs(height));
    if (check.fault != PictureFault::None)
        return;
    // Run-length pixels are stored bottom-up only.
    if (height < 0 && compression != Uncompressed && compression != BitFields) {
        check.fault = PictureFault::UnsupportedBitmap;
        return;
    }
    height = std::abs(height);

    // The bit masks of a 40-byte header follow it; later headers hold them.
    const std::uint64_t masks = headerSize == InfoHeaderSize && compression == BitFields ? 12 : 0;
    const std::uint64_t paletteEntries = bitsPerPixel <= 8 ? (paletteUsed != 0 ? paletteUsed : 1u << bitsPerPixel) : 0;
    const std::uint64_t paletteLength = paletteEntries * (headerSize == CoreHeaderSize ? 3 : 4);
    const std::uint64_t headersEnd = FileHeaderSize + headerSize + masks + paletteLength;
    // A decoder would read the pixels from the end of the palette, past what the length check
    // counts; no tool writes such an offset.
    if (pixelsOffset < headersEnd) {
        check.fault = PictureFault::PixelsInsideHeaders;
        check.pixelsOffset = pixelsOffset;
        check.headersEnd = headersEnd;
        return;
    }

    if (compression == Rle8 || compression == Rle4) {
        if (pixelsOffset > file.size()) {
            check.fault = PictureFault::CompressedTruncated;
            check.row = 1;
            return;
        }
        CheckRunLengthPixels(check, file, pixelsOffset, width, height, compression == Rle4);
        return;
    }
    // Rows are padded to whole 32-bit words.
    const std::uint64_t rowLength = (static_cast<std::uint64_t>(width) * bitsPerPixel + 31) / 32 * 4;
    const std::uint64_t needed = pixelsOffset + rowLength * static_cast<std::uint64_t>(height);
    if (file.size() < needed) {
        check.fault = PictureFault::Truncated;
        check.fileLength = file.size();
        check.neededLength = needed;
    }
}

void CheckPng(PictureCheck& check, Bytes file)
{
    // The signature, then the IHDR chunk: length, type, width, height (big-endian).
    constexpr std::size_t SizesEnd = 8 + 8 + 8;
    if (file.size() < SizesEnd || !std::equal(file.begin() + 12, file.begin() + 16, "IHDR"))
        return;
    CheckSize(check, Big32(file, 16), Big32(file, 20));
}

std::uint16_t Big16(Bytes file, std::size_t at)
{
    return static_cast<std::uint16_t>(file[at] << 8 | file[at + 1]);
}

// Walks a JPEG's segments from its start marker to its end marker, and its scans' coded data,
// setting the size its frame header gives. A file that ends before the end marker that follows
// its last scan is cut: Qt's reader would show the rest grey. Whatever follows the end marker
// (padding some tools add) is no part of the picture.
void CheckJpeg(PictureCheck& check, Bytes file)
{
    constexpr unsigned char Marker = 0xFF;
    constexpr unsigned char EndOfImage = 0xD9;
    constexpr unsigned char StartOfScan = 0xDA;
    const auto isStartOfFrame = [](unsigned code) {
        // SOF0 to SOF15, but for DHT (C4), JPG (C8) and DAC (CC), which share the range.
        return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
    };
    const auto standsAlone = [](unsigned code) { return code == 0x01 || (code >= 0xD0 && code <= 0xD7); };
    bool sizeSeen = false;
    bool scanSeen = false;
    std::size_t at = 2; // past the start of image
    for (;;) {
        // A marker: 0xFF, any number of 0xFF fill bytes, then its code.
        if (at >= file.size() || file[at] != Marker)
            break;
        while (at < file.size() && file[at] == Marker)
            ++at;
        if (at >= file.size())
            break;
        const unsigned code = file[at++];
        if (code == EndOfImage) {
            if (!sizeSeen || !scanSeen)
                break;
            return;
        }
        if (standsAlone(code))
            continue;
        if (file.size() - at < 2)
            break;
        const std::size_t length = Big16(file, at);
        if (length < 2 || file.size() - at < length)
            break;
        if (isStartOfFrame(code) && length >= 7) {
            CheckSize(check, Big16(file, at + 5), Big16(file, at + 3));
            if (check.fault != PictureFault::None)
                return;
            sizeSeen = true;
        }
        at += length;
        if (code == StartOfScan) {
            scanSeen = true;
            // Coded data: 0xFF is followed by a 0 (a stuffed byte) or a restart marker inside it.
            while (at + 1 < file.size()
                   && !(file[at] == Marker && file[at + 1] != 0 && !(file[at + 1] >= 0xD0 && file[at + 1] <= 0xD7)
                        && file[at + 1] != Marker))
                ++at;
            if (at + 1 >= file.size())
                break;
        }
    }
    if (check.fault == PictureFault::None)
        check.fault = PictureFault::JpegTruncated;
}

} // namespace

PictureCheck CheckPicture(std::span<const unsigned char> file)
{
    PictureCheck check;
    check.format = FormatOf(file);
    switch (check.format) {
    case PictureFormat::Bmp:
        CheckBitmap(check, file);
        break;
    case PictureFormat::Png:
        CheckPng(check, file);
        break;
    case PictureFormat::Jpeg:
        CheckJpeg(check, file);
        break;
    default:
        check.fault = PictureFault::UnsupportedFormat;
        break;
    }
    return check;
}

} // namespace vexlore
