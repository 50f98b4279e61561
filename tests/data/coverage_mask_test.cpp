/*
 * Checks sampling between pixels, reading beyond the edges, and blurring of a mask. The blur cases
 * start from a single full dot, so the total ink is known to be 1.
 */
#include "coverage_mask.h"

#include <gtest/gtest.h>

#include <ostream>

#include "mask_ink.h"

namespace {

CoverageMask singleDot() {
    CoverageMask mask(5, 5);
    mask.set(2, 2, 1.0);
    return mask;
}

TEST(CoverageMask, SamplesPixelCentresExactlyAndInterpolatesBetween) {
    CoverageMask mask(2, 1);
    mask.set(0, 0, 0.2);
    mask.set(1, 0, 0.6);
    EXPECT_DOUBLE_EQ(mask.sample(0.5, 0.5), 0.2);
    EXPECT_DOUBLE_EQ(mask.sample(1.5, 0.5), 0.6);
    // Pixel centres lie at halves, so 1.0 is midway between them and gives 0.4. At 1.25 the right
    // pixel has three quarters of the weight: 0.2 + 0.75 * 0.4 = 0.5.
    EXPECT_DOUBLE_EQ(mask.sample(1.0, 0.5), 0.4);
    EXPECT_DOUBLE_EQ(mask.sample(1.25, 0.5), 0.5);
}

TEST(CoverageMask, IsEmptyOutside) {
    const CoverageMask mask = singleDot();
    EXPECT_EQ(mask.at(-1, 2), 0);
    EXPECT_EQ(mask.at(5, 2), 0);
    EXPECT_EQ(mask.sample(-3, 2.5), 0);
    EXPECT_EQ(mask.sample(2.5, 9), 0);
}

struct BlurCase {
    int radius;
    int margin;
};

void PrintTo(const BlurCase& c, std::ostream* os) {
    *os << "radius " << c.radius << ", margin " << c.margin;
}

class CoverageMaskBlur : public testing::TestWithParam<BlurCase> {};

TEST_P(CoverageMaskBlur, SpreadsTheCoverageWithoutLosingAny) {
    const BlurCase c = GetParam();
    const CoverageMask blurred = singleDot().blurred(c.radius, c.margin);
    // The margin is added on every side: a margin of 3 makes the mask 11 by 11 and moves the dot
    // from 2 to 5.
    EXPECT_EQ(blurred.width(), 5 + 2 * c.margin);
    EXPECT_EQ(blurred.height(), 5 + 2 * c.margin);
    EXPECT_NEAR(totalInk(blurred), 1.0, 1e-9);
    const int centre = 2 + c.margin;
    EXPECT_LT(blurred.at(centre, centre), 0.5);
    EXPECT_GT(blurred.at(centre + c.radius, centre), 0.0);
    EXPECT_GT(blurred.at(centre, centre), blurred.at(centre + c.radius, centre));
    // Equal values on both sides of the centre show that the blur does not shift the dot.
    EXPECT_NEAR(blurred.at(centre - 1, centre), blurred.at(centre + 1, centre), 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Radii, CoverageMaskBlur,
                         testing::Values(BlurCase{1, 3}, BlurCase{2, 6}, BlurCase{4, 12}));

}  // namespace
