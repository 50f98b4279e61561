// The layout of an uncompressed 24-bit BMP file image, read from its headers: where its rows are
// and how they come out. BMP24bitXQ and the picture codec's BMP reader share it, so both accept
// and refuse the same data and both know a picture's size before they allocate its pixels.
#pragma once

#include <cstdint>
#include <span>

// Where the rows are in the data and how they come out.
struct BmpPixelArray {
    std::uint64_t start;
    std::uint64_t width;
    std::uint64_t rowCount;
    std::uint64_t rowStride;  // rows are padded to a multiple of 4 bytes
    bool topDown;             // a negative height: the top row is stored first

    // Bytes of the rows as red, green, blue, without padding.
    std::uint64_t outputLength() const { return width * rowCount * 3; }
};

// What the headers of a BMP say, besides the pixel array.
struct BmpHeader {
    BmpPixelArray pixels;
    std::int32_t pixelOffset;
    std::int32_t horizontalResolution;
    std::int32_t verticalResolution;
};

// Reads the headers of bmp into header. Returns TESSORK_BMP_DONE, or the first TESSORK_BMP_
// failure in the order tessork.h gives for BMP24bitXQ; header is then unspecified.
int readBmpHeader(std::span<const std::uint8_t> bmp, BmpHeader& header);

// Writes the rows of pixels to out, bottom row first, each pixel turned from blue, green, red
// into red, green, blue: pixels.outputLength() bytes.
void copyBmpRows(std::span<const std::uint8_t> bmp, const BmpPixelArray& pixels, std::uint8_t* out);
