/*
 * Checks that a function sampled at a fixed step gives back its values between samples and holds
 * its end values outside the sampled range.
 */
#include "sampled_curve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(SampledCurve, ReproducesAStraightLine) {
    const SampledCurve line([](double x) { return 3 * x - 2; }, -4, 6, 0.5);
    for (double x = -4; x <= 6; x += 0.37) {
        EXPECT_NEAR(line(x), 3 * x - 2, 1e-9) << x;
    }
}

TEST(SampledCurve, HoldsTheEndValuesOutsideItsRange) {
    const SampledCurve line([](double x) { return x * x; }, 1, 3, 0.25);
    EXPECT_DOUBLE_EQ(line(-10), 1);
    EXPECT_DOUBLE_EQ(line(3), 9);
    EXPECT_DOUBLE_EQ(line(50), 9);
}

TEST(SampledCurve, FollowsACurveCloselyAtAFineStep) {
    // Straight lines between samples 0.01 apart would miss a sine by at most 0.01 * 0.01 / 8 =
    // 1.25e-5, inside the 2e-5 allowed.
    const SampledCurve wave([](double x) { return std::sin(x); }, 0, 10, 0.01);
    for (double x = 0; x <= 10; x += 0.0137) {
        EXPECT_NEAR(wave(x), std::sin(x), 2e-5) << x;
    }
}

}  // namespace
