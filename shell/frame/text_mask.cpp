/*
 * Packs a raster line, one byte a pixel with the top row first, into one bit a pixel with the
 * bottom row first; any nonzero byte becomes a set bit.
 */
#include "shell/frame/text_mask.h"

namespace {

int roundUpTo32(int pixels) {
    return (pixels + 31) / 32 * 32;
}

}  // namespace

TextMask buildTextMask(const platform::LineRaster& line) {
    TextMask mask;
    mask.lineWidth = line.width;
    mask.width = roundUpTo32(line.width);
    mask.height = line.height;
    // The width is already a multiple of 32, so this divides exactly: a line of 33 pixels gets
    // width 64 and 8 bytes a row.
    const std::size_t rowBytes = static_cast<std::size_t>(mask.width / 8);
    mask.bits.assign(rowBytes * static_cast<std::size_t>(mask.height), 0);
    if (line.width == 0) {
        return mask;
    }
    for (int y = 0; y < line.height; ++y) {
        // The raster's top row becomes the mask's last row.
        std::uint8_t* row =
            mask.bits.data() + static_cast<std::size_t>(line.height - 1 - y) * rowBytes;
        const std::uint8_t* source =
            line.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(line.width);
        for (int x = 0; x < line.width; ++x) {
            if (source[x] != 0) {
                // Pixel 10 lands in byte 1 as 0x20, which is 0x80 shifted right by 10 % 8 = 2.
                row[x / 8] |= static_cast<std::uint8_t>(0x80U >> (x % 8));
            }
        }
    }
    return mask;
}
