// The bit image of one line of text in the layout glBitmap draws with an
// unpack alignment of 1: one bit a pixel, the most significant bit leftmost,
// rows bottom first, each row a whole number of 32-bit words.
#pragma once

#include <cstdint>
#include <vector>

#include "shell/platform/platform.h"

struct TextMask {
    int lineWidth = 0;               // the line's own width
    int width = 0;                   // the line's width raised to a multiple of 32
    int height = 0;                  // the line's height
    std::vector<std::uint8_t> bits;  // width * height / 8 bytes
};

TextMask buildTextMask(const platform::LineRaster& line);
