/*
 * Checks the geometry and lighting sums behind softly edged, bevelled shapes. Signed distances,
 * negative inside and positive outside, are what the edge blending takes as its input. The light
 * tests first fix the order of brightness of the four sides, then the light's direction, and last
 * tie the light for a slope's direction to the light on a square's bevel.
 */
#include "shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace {

struct DistanceCase {
    double x, y;
    double expected;
};

void PrintTo(const DistanceCase& c, std::ostream* os) {
    *os << "(" << c.x << ", " << c.y << ")";
}

class RoundedBox : public testing::TestWithParam<DistanceCase> {};

// A box centred on (10, 10), 8 wide and 4 high, corners of radius 1.
TEST_P(RoundedBox, MeasuresTheSignedDistanceToItsEdge) {
    const DistanceCase c = GetParam();
    // The box goes in as half its width and half its height, so 8 by 4 becomes 4 and 2.
    EXPECT_NEAR(roundedBoxDistance(c.x, c.y, 10, 10, 4, 2, 1), c.expected, 1e-9);
}

// The corner's arc is centred on (10 + 4 - 1, 10 + 2 - 1) = (13, 11). The last point lies 3 across
// and 4 down from there, so 5 from the centre and 4 from the arc.
INSTANTIATE_TEST_SUITE_P(Points, RoundedBox,
                         testing::Values(DistanceCase{10, 10, -2}, DistanceCase{14, 10, 0},
                                         DistanceCase{10, 12, 0}, DistanceCase{17, 10, 3},
                                         DistanceCase{10, 5, 3},
                                         // Beyond a corner: measured from the corner's arc.
                                         DistanceCase{13 + 3, 11 + 4, 5 - 1}));

TEST(CircleDistance, IsNegativeInsideAndZeroOnTheRim) {
    EXPECT_DOUBLE_EQ(circleDistance(3, 4, 0, 0, 5), 0);
    EXPECT_DOUBLE_EQ(circleDistance(0, 0, 0, 0, 5), -5);
    EXPECT_DOUBLE_EQ(circleDistance(0, 7, 0, 0, 5), 2);
}

TEST(InsideAmount, BlendsAcrossTheSoftenedEdge) {
    EXPECT_DOUBLE_EQ(insideAmount(0, 2), 0.5);
    EXPECT_DOUBLE_EQ(insideAmount(-5, 2), 1);
    EXPECT_DOUBLE_EQ(insideAmount(5, 2), 0);
    // Half a unit outside an edge softened over 2 units: 0.5 - 0.5 / 2 = 0.25.
    EXPECT_DOUBLE_EQ(insideAmount(0.5, 2), 0.25);
}

TEST(BevelLight, LightsTheTopAndLeftSlopesAndShadesTheOthers) {
    constexpr double kSize = 100;
    constexpr double kWidth = 10;
    const double top = bevelLight(50, 3, kSize, kWidth);
    const double left = bevelLight(3, 50, kSize, kWidth);
    const double right = bevelLight(97, 50, kSize, kWidth);
    const double bottom = bevelLight(50, 97, kSize, kWidth);
    EXPECT_GT(top, left);
    EXPECT_GT(left, 0);
    EXPECT_LT(right, 0);
    EXPECT_LT(bottom, right);
    EXPECT_EQ(bevelLight(50, 50, kSize, kWidth), 0);
    // A point exactly one bevel width from the edge already belongs to the flat middle.
    EXPECT_EQ(bevelLight(kWidth, 50, kSize, kWidth), 0);
}

TEST(LightFacing, IsFullFacingUpAndToTheLeftAndNoneSideways) {
    // The light comes from (-2, -3), which is sqrt(13) long; dividing by that gives unit
    // directions. (3, -2) stands at right angles to it, since 3 * -2 + -2 * -3 = 0.
    const double length = std::sqrt(13.0);
    EXPECT_NEAR(lightFacing(-2 / length, -3 / length), 1, 1e-12);
    EXPECT_NEAR(lightFacing(2 / length, 3 / length), -1, 1e-12);
    EXPECT_NEAR(lightFacing(3 / length, -2 / length), 0, 1e-12);
    for (double angle = 0; angle < 6.28; angle += 0.05) {
        EXPECT_LE(lightFacing(std::cos(angle), std::sin(angle)), 1 + 1e-12);
    }
}

TEST(SlopeLight, MatchesTheBevelOnEachSide) {
    // Directions point out of the square with y growing downwards, so (0, -1) is the top side.
    EXPECT_DOUBLE_EQ(slopeLight(0, -1), bevelLight(50, 1, 100, 10));
    EXPECT_DOUBLE_EQ(slopeLight(-1, 0), bevelLight(1, 50, 100, 10));
    EXPECT_DOUBLE_EQ(slopeLight(1, 0), bevelLight(99, 50, 100, 10));
    EXPECT_DOUBLE_EQ(slopeLight(0, 1), bevelLight(50, 99, 100, 10));
}

}  // namespace
