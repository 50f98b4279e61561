/*
 * Checks how buildTextMask packs a raster of one byte per pixel into a mask of one bit per pixel:
 * the width rounded up to a multiple of 32, the order of rows and bits, and the clear padding.
 * rasterOf makes a dark raster whose pixels a test can light, and maskBit reads single bits back
 * from the packed bytes.
 */
#include "shell/frame/text_mask.h"

#include <gtest/gtest.h>

namespace {

platform::LineRaster rasterOf(int width, int height) {
    platform::LineRaster line;
    line.width = width;
    line.height = height;
    line.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    return line;
}

// A row takes mask.width / 8 bytes, so in a mask 32 wide, x = 9 in row 1 is byte 1 * 4 + 1 = 5,
// tested with 0x80 >> 1 = 0x40.
bool maskBit(const TextMask& mask, int x, int rowFromBottom) {
    const std::uint8_t byte = mask.bits[static_cast<std::size_t>(rowFromBottom) *
                                            static_cast<std::size_t>(mask.width / 8) +
                                        static_cast<std::size_t>(x / 8)];
    return (byte & (0x80 >> (x % 8))) != 0;
}

TEST(TextMask, WidthIsRaisedToWholeWords) {
    const std::pair<int, int> cases[] = {{0, 0},   {1, 32},  {31, 32}, {32, 32},
                                         {33, 64}, {64, 64}, {65, 96}};
    for (const auto& [width, expected] : cases) {
        const TextMask mask = buildTextMask(rasterOf(width, 3));
        EXPECT_EQ(mask.width, expected) << width;
        EXPECT_EQ(mask.height, 3);
        EXPECT_EQ(mask.bits.size(), static_cast<std::size_t>(expected * 3 / 8));
    }
}

TEST(TextMask, BottomRowFirstAndMostSignificantBitLeftmost) {
    platform::LineRaster line = rasterOf(10, 2);
    line.pixels[0] = 1;       // top row, leftmost pixel
    line.pixels[10 + 9] = 1;  // bottom row, rightmost pixel
    const TextMask mask = buildTextMask(line);
    ASSERT_EQ(mask.bits.size(), 8u);
    EXPECT_EQ(mask.bits[0], 0x00);  // bottom row: pixel 9 is in the second byte
    EXPECT_EQ(mask.bits[1], 0x40);
    EXPECT_EQ(mask.bits[4], 0x80);  // top row starts the second 4-byte row
    EXPECT_EQ(mask.bits[5], 0x00);
}

TEST(TextMask, ColumnsPastTheLineStayClear) {
    // A width of 33 is padded to 64, so columns 33 to 63 are the ones that must stay clear.
    platform::LineRaster line = rasterOf(33, 4);
    std::fill(line.pixels.begin(), line.pixels.end(), 1);
    const TextMask mask = buildTextMask(line);
    for (int row = 0; row < 4; ++row) {
        for (int x = 0; x < mask.width; ++x) {
            EXPECT_EQ(maskBit(mask, x, row), x < 33) << x << "," << row;
        }
    }
}

}  // namespace
