/*
 * Checks how renderPicture turns a colour function into bytes and how cropPicture cuts a region
 * out of the result. The tests use functions whose colour at a pixel can be worked out by hand, so
 * the bytes can be compared with simple sums. Rendering is covered first, because the crop tests
 * build their source pictures with it.
 */
#include "picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <stdexcept>

namespace {

struct SamplingCase {
    int samplesPerAxis;
};

void PrintTo(const SamplingCase& c, std::ostream* os) {
    *os << c.samplesPerAxis << " per axis";
}

class RenderPictureSampling : public testing::TestWithParam<SamplingCase> {};

TEST_P(RenderPictureSampling, AveragesTheSamplesInsideEachPixel) {
    // White on the left half of every pixel, black on the right half.
    const Picture picture = renderPicture(4, 3, GetParam().samplesPerAxis, [](double x, double) {
        return x - std::floor(x) < 0.5 ? Colour{1, 1, 1} : Colour{0, 0, 0};
    });
    for (std::uint8_t byte : picture.rgb) {
        EXPECT_EQ(byte, 128);  // half of 255, rounded
    }
}

// The counts are even so that the samples divide equally between the white and the black half. An
// odd number of columns cannot be halved and would not average to 128.
INSTANTIATE_TEST_SUITE_P(EvenSampleCounts, RenderPictureSampling,
                         testing::Values(SamplingCase{2}, SamplingCase{4}, SamplingCase{6}));

TEST(RenderPicture, RowZeroIsTheTopAndEachRowRunsLeftToRight) {
    constexpr int kWidth = 8;
    constexpr int kHeight = 4;
    // Red grows to the right and green downwards, so a flipped or swapped axis shows up. The
    // single sample lies at the pixel's centre: pixel 3 of 8 has red 3.5 / 8 = 0.4375.
    const Picture picture = renderPicture(kWidth, kHeight, 1, [](double x, double y) {
        return Colour{x / kWidth, y / kHeight, 0};
    });
    ASSERT_EQ(picture.rgb.size(), static_cast<std::size_t>(kWidth * kHeight * 3));
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Colour c = picture.at(x, y);
            // Half a byte step is the most that rounding to 8 bits can shift a value.
            EXPECT_NEAR(c.r, (x + 0.5) / kWidth, 0.5 / 255) << x << "," << y;
            EXPECT_NEAR(c.g, (y + 0.5) / kHeight, 0.5 / 255) << x << "," << y;
        }
    }
}

TEST(RenderPicture, ClampsColoursOutsideTheUnitRange) {
    const Picture picture = renderPicture(2, 1, 1, [](double x, double) {
        return Colour{x < 1 ? 3.0 : -2.0, 0, 0};
    });
    // The first pixel's red of 3.0 is held at the top value and the second's -2.0 at zero. Index 3
    // is the second pixel's red, as each pixel takes three bytes.
    EXPECT_EQ(picture.rgb[0], 255);
    EXPECT_EQ(picture.rgb[3], 0);
}

TEST(CropPicture, CopiesExactlyTheRegion) {
    // Dividing by 255 makes the stored bytes equal the pixel's own column and row, so every copied
    // pixel tells where it came from.
    const Picture source = renderPicture(6, 5, 1, [](double x, double y) {
        return Colour{std::floor(x) / 255, std::floor(y) / 255, 0};
    });
    // The region covers columns 2 to 4 and rows 1 to 4, touching the bottom edge of the source, so
    // its pixel (0, 0) must hold 2 and 1.
    const Picture part = cropPicture(source, 2, 1, 3, 4);
    ASSERT_EQ(part.width, 3);
    ASSERT_EQ(part.height, 4);
    for (int y = 0; y < part.height; ++y) {
        for (int x = 0; x < part.width; ++x) {
            const std::size_t pixel = static_cast<std::size_t>(y) * 3 + static_cast<std::size_t>(x);
            EXPECT_EQ(part.rgb[pixel * 3], x + 2);
            EXPECT_EQ(part.rgb[pixel * 3 + 1], y + 1);
        }
    }
}

struct OutOfRangeCrop {
    int left, top, width, height;
};

void PrintTo(const OutOfRangeCrop& c, std::ostream* os) {
    *os << c.width << "x" << c.height << " at " << c.left << "," << c.top;
}

class CropOutside : public testing::TestWithParam<OutOfRangeCrop> {};

TEST_P(CropOutside, IsRefused) {
    const Picture source = renderPicture(4, 4, 1, [](double, double) { return Colour{}; });
    const OutOfRangeCrop c = GetParam();
    EXPECT_THROW(cropPicture(source, c.left, c.top, c.width, c.height), std::out_of_range);
}

// Each region leaves the 4 x 4 picture by one pixel on one side. Left 3 with width 2, for
// instance, asks for columns 3 and 4, and the last column is 3.
INSTANTIATE_TEST_SUITE_P(Edges, CropOutside,
                         testing::Values(OutOfRangeCrop{-1, 0, 2, 2}, OutOfRangeCrop{0, -1, 2, 2},
                                         OutOfRangeCrop{3, 0, 2, 2}, OutOfRangeCrop{0, 3, 2, 2}));

}  // namespace
