#pragma once

#include <cstdint>
#include <span>

namespace vexlore {

// The widest and the tallest picture, in pixels, that the program shows. The default flags
// are 177 x 105; a picture past this limit could take hundreds of megabytes to decode.
inline constexpr std::int64_t MaxPictureSide = 2048;

// The formats whose pictures the program reads, and those it recognises only to name them.
enum class PictureFormat { Unknown, Bmp, Png, Jpeg, Gif };

// What keeps a picture file from being shown whole and as its file defines it.
enum class PictureFault {
    None,               // nothing found; the decoder has the last word
    UnsupportedFormat,  // not BMP, PNG or JPEG (the GIF reader does not report a cut file)
    UnsupportedBitmap,  // a BMP layout the decoder does not read, or reads unreliably
    PixelsInsideHeaders,// a BMP whose pixel data would start inside its headers or palette
    InvalidSize,        // a width or height of zero or less
    TooLarge,           // wider or taller than MaxPictureSide
    Truncated,          // an uncompressed BMP shorter than its rows
    CompressedTruncated,// run-length pixels that end before every pixel is set
    CompressedGap,      // run-length pixels that skip pixels (delta, early end of line or bitmap)
    CompressedOverrun,  // a run that goes past the end of its row
    JpegTruncated,      // a JPEG without its end marker after its frame header and scans
};

// The result of CheckPicture, with the figures its fault is about.
struct PictureCheck {
    PictureFormat format = PictureFormat::Unknown;
    PictureFault fault = PictureFault::None;
    std::int64_t width = 0;           // as the header claims: InvalidSize, TooLarge
    std::int64_t height = 0;
    std::uint64_t fileLength = 0;     // Truncated: what the file holds
    std::uint64_t neededLength = 0;   // Truncated: what its header asks for
    std::int64_t row = 0;             // Compressed*: the row, counting from 1 in file order
    std::uint64_t pixelsOffset = 0;   // PixelsInsideHeaders: where the header puts the pixels
    std::uint64_t headersEnd = 0;     // PixelsInsideHeaders: where headers, masks and palette end
    std::uint32_t headerSize = 0;     // UnsupportedBitmap
    std::uint32_t bitsPerPixel = 0;
    std::uint32_t compression = 0;
};

// Checks a whole picture file, as bytes, before it is decoded.
//
// Contract:
// - The format comes from the file's first bytes, never from its name.
// - Only BMP, PNG and JPEG pass. A JPEG passes only whole: its segments, from the start marker,
//   lead through a frame header and at least one scan to an end marker after the last scan's
//   coded data (bytes after that end marker are padding and ignored). A BMP passes only with a layout whose every pixel comes from the file:
//   1, 4, 8, 16, 24 or 32 bits uncompressed, 16 or 32 bits with bit fields, 4-bit RLE4 or 8-bit
//   RLE8; info headers of 12, 40, 64, 108 or 124 bytes; at most 256 palette entries; pixel data
//   starting no earlier than the end of the headers, bit masks and palette; every row present
//   (uncompressed); every pixel set by runs that stay inside their row, with no delta (RLE).
// - Width and height must be 1 to MaxPictureSide (a BMP's height may be negative, top-down).
// - A header too short to read is left to the decoder (fault None), which refuses it without
//   allocating anything; nothing is read outside `file`.
PictureCheck CheckPicture(std::span<const unsigned char> file);

} // namespace vexlore
