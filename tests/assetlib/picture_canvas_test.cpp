// The size limits every picture codec checks before it allocates: 1 GiB of pixels, and the
// lower limits a caller may set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "assetlib/pictures/picture_canvas.h"

namespace {

// A picture size with the answer expected for it; the limit tests below share it.
struct SizeCase {
    std::uint32_t width;
    std::uint32_t height;
    bool fits;
};

std::string nameOf(const testing::TestParamInfo<SizeCase>& tested) {
    return std::to_string(tested.param.width) + "x" + std::to_string(tested.param.height);
}

class PixelLimit : public testing::TestWithParam<SizeCase> {};

// Default limits. A side of 0 is refused as well as too large an array, and the largest sides
// check that the product of width and height does not wrap round to a small number.
TEST_P(PixelLimit, AdmitsOnlyPicturesUpTo1GiB) {
    EXPECT_EQ(PictureLimits{}.admits(GetParam().width, GetParam().height), GetParam().fits);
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

// The expected answer in size.fits holds under these limits, not under the default ones.
struct LimitedCase {
    PictureLimits limits;
    SizeCase size;
};

// Names the limits and the size in a failure message, where gtest would otherwise print the raw
// bytes of the struct.
void PrintTo(const LimitedCase& limited, std::ostream* out) {
    *out << limited.size.width << "x" << limited.size.height << " within side "
         << limited.limits.maxSide << ", " << limited.limits.maxPixels << " pixels";
}

class CallerLimit : public testing::TestWithParam<LimitedCase> {};

TEST_P(CallerLimit, AdmitsOnlyPicturesWithinEveryLimit) {
    const LimitedCase& limited = GetParam();
    EXPECT_EQ(limited.limits.admits(limited.size.width, limited.size.height), limited.size.fits);
}

// The canvas must give the same answer as the limits it was built with. After a refused reserve it
// holds no array, so release returns null and there is nothing to free.
TEST_P(CallerLimit, ACanvasRefusesWhatItsLimitsDoNotAdmitWithoutAllocating) {
    const LimitedCase& limited = GetParam();
    PictureCanvas canvas(limited.limits);
    EXPECT_EQ(canvas.admits(limited.size.width, limited.size.height), limited.size.fits);
    // Only the small sizes are reserved for real.
    if (!limited.size.fits) {
        EXPECT_FALSE(canvas.reserve(limited.size.width, limited.size.height));
        EXPECT_EQ(canvas.release(), nullptr);
    }
}

// Sides up to 64 and at most 2048 pixels: 32 x 64 is exactly 2048 and fits, 64 x 33 is 2112 and
// does not, and 65 x 1 fails on its side alone.
constexpr PictureLimits kSide64Pixels2048{64, 2048};

INSTANTIATE_TEST_SUITE_P(
    Sizes, CallerLimit,
    testing::Values(LimitedCase{kSide64Pixels2048, {32, 64, true}},
                    LimitedCase{kSide64Pixels2048, {64, 32, true}},
                    LimitedCase{kSide64Pixels2048, {65, 1, false}},
                    LimitedCase{kSide64Pixels2048, {1, 65, false}},
                    LimitedCase{kSide64Pixels2048, {64, 33, false}},
                    LimitedCase{kSide64Pixels2048, {0, 1, false}},
                    LimitedCase{{0, 100}, {1, 1, false}}, LimitedCase{{100, 0}, {1, 1, false}},
                    // A caller's limit above the library's does not lift it.
                    LimitedCase{{UINT32_MAX, UINT64_MAX}, {16384, 21846, false}},
                    LimitedCase{{UINT32_MAX, UINT64_MAX}, {357913941, 1, true}}));

TEST(PictureCanvas, RowsRunFromTheBottomOfTheArray) {
    PictureCanvas canvas;
    ASSERT_TRUE(canvas.reserve(2, 3));
    constexpr std::ptrdiff_t kRowLength = std::ptrdiff_t{2} * 3;
    std::uint8_t* top = canvas.row(0);
    EXPECT_EQ(canvas.row(2) + 2 * kRowLength, top);
    EXPECT_EQ(canvas.row(1) + kRowLength, top);
}

// A second reserve fails even for the same size, and the canvas keeps the size of the first.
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

// After release the array belongs to the caller, who frees it with std::free, and the canvas
// reports a size of 0 x 0.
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
