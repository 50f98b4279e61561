// The size limit every picture codec checks before it allocates: 1 GiB of pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "picture_canvas.h"

namespace {

struct SizeCase {
    std::uint32_t width;
    std::uint32_t height;
    bool fits;
};

std::string nameOf(const testing::TestParamInfo<SizeCase>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

class PixelLimit : public testing::TestWithParam<SizeCase> {};

TEST_P(PixelLimit, AdmitsOnlyPicturesUpTo1GiB) {
    EXPECT_EQ(fitsPixelLimit(GetParam().width, GetParam().height), GetParam().fits);
}

// 1 GiB holds 357913941 pixels (357913941 x 3 = 2^30 - 1 bytes).
INSTANTIATE_TEST_SUITE_P(Sizes, PixelLimit,
                         testing::Values(SizeCase{1, 1, true}, SizeCase{0, 5, false},
                                         SizeCase{5, 0, false}, SizeCase{357913941, 1, true},
                                         SizeCase{357913942, 1, false},
                                         SizeCase{1, 357913941, true}, SizeCase{16384, 21845, true},
                                         SizeCase{16384, 21846, false},
                                         SizeCase{65535, 65535, false},
                                         SizeCase{0xFFFFFFFF, 0xFFFFFFFF, false}),
                         nameOf);

TEST(PictureCanvas, RowsRunFromTheBottomOfTheArray) {
    PictureCanvas canvas;
    ASSERT_TRUE(canvas.reserve(2, 3));
    std::uint8_t* top = canvas.row(0);
    EXPECT_EQ(canvas.row(2) + 2 * 2 * 3, top);
    EXPECT_EQ(canvas.row(1) + 2 * 3, top);
}

TEST(PictureCanvas, ReservesOnce) {
    PictureCanvas canvas;
    ASSERT_TRUE(canvas.reserve(4, 4));
    EXPECT_FALSE(canvas.reserve(4, 4));
    EXPECT_EQ(canvas.width(), 4u);
}

TEST(PictureCanvas, RefusesAPictureOverTheLimitWithoutAllocating) {
    PictureCanvas canvas;
    EXPECT_FALSE(canvas.reserve(65535, 65535));
    EXPECT_EQ(canvas.width(), 0u);
    EXPECT_EQ(canvas.release(), nullptr);
}

TEST(PictureCanvas, ReleaseHandsOverTheArrayAndEmptiesTheCanvas) {
    PictureCanvas canvas;
    ASSERT_TRUE(canvas.reserve(3, 2));
    std::uint8_t* pixels = canvas.release();
    EXPECT_NE(pixels, nullptr);
    EXPECT_EQ(canvas.width(), 0u);
    EXPECT_EQ(canvas.height(), 0u);
    std::free(pixels);
}

}  // namespace
