#include "tiny_gif.h"

Bytes gifWithScreen(std::uint16_t width, std::uint16_t height) {
    Bytes gif{'G', 'I', 'F', '8', '9', 'a'};
    for (const std::uint16_t side : {width, height}) {
        gif.push_back(static_cast<std::uint8_t>(side));
        gif.push_back(static_cast<std::uint8_t>(side >> 8));
    }
    // A table of two colours, black and white.
    gif.insert(gif.end(), {0x80, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF});
    // A frame of 1 x 1 at the top left.
    gif.insert(gif.end(), {0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0});
    // Its LZW data (clear, index 1, end in 3-bit codes), then the trailer.
    gif.insert(gif.end(), {2, 2, 0x4C, 0x01, 0, 0x3B});
    return gif;
}
