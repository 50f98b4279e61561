/*
 * Checks the properties that noise needs for seamless textures: it repeats after its period, stays
 * in range, varies and has no jumps. The functions are sampled at fractional steps, so most points
 * fall between lattice points, where interpolation matters. The underlying hash is tested
 * separately for variety and repeatability.
 */
#include "noise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

class NoisePeriod : public testing::TestWithParam<int> {};

TEST_P(NoisePeriod, ValueNoiseRepeatsEveryPeriodBothWays) {
    const int period = GetParam();
    // Starting below zero covers negative coordinates, where rounding towards zero instead of down
    // would break the repeat.
    for (double y = -1.3; y < 3; y += 0.37) {
        for (double x = -2.1; x < 5; x += 0.41) {
            const double here = periodicNoise(x, y, period, 9);
            EXPECT_NEAR(periodicNoise(x + period, y, period, 9), here, 1e-12);
            EXPECT_NEAR(periodicNoise(x, y - period, period, 9), here, 1e-12);
        }
    }
}

TEST_P(NoisePeriod, FractalNoiseRepeatsEveryPeriodBothWays) {
    const int period = GetParam();
    for (double y = 0.05; y < 3; y += 0.29) {
        for (double x = 0.1; x < 3; x += 0.31) {
            const double here = fractalNoise(x, y, period, 4, 21);
            EXPECT_NEAR(fractalNoise(x - period, y, period, 4, 21), here, 1e-12);
            EXPECT_NEAR(fractalNoise(x, y + 2 * period, period, 4, 21), here, 1e-12);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Periods, NoisePeriod, testing::Values(1, 3, 8, 64));

TEST(PeriodicNoise, StaysInTheUnitRangeAndVaries) {
    // The extremes start at the opposite ends of the range, so the first samples replace them.
    double lowest = 1;
    double highest = 0;
    for (double y = 0; y < 16; y += 0.23) {
        for (double x = 0; x < 16; x += 0.19) {
            const double v = periodicNoise(x, y, 16, 4);
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
        }
    }
    EXPECT_GE(lowest, 0.0);
    EXPECT_LT(highest, 1.0);
    EXPECT_GT(highest - lowest, 0.6);
}

TEST(PeriodicNoise, ChangesSmoothly) {
    for (double x = 0; x < 8; x += 0.013) {
        // A step of 0.001 may change the value by less than 0.01; a jump at a cell border would
        // exceed that.
        EXPECT_LT(std::abs(periodicNoise(x + 0.001, 2.5, 8, 4) - periodicNoise(x, 2.5, 8, 4)), 0.01)
            << x;
    }
}

TEST(HashUnit, GivesDifferentValuesForDifferentSeedsAndPoints) {
    int sameAcrossSeeds = 0;
    int sameAsNeighbour = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            // Each equal pair adds 1, over 400 points; not one match is allowed.
            sameAcrossSeeds += hashUnit(x, y, 1) == hashUnit(x, y, 2);
            sameAsNeighbour += hashUnit(x, y, 1) == hashUnit(x + 1, y, 1);
        }
    }
    EXPECT_EQ(sameAcrossSeeds, 0);
    EXPECT_EQ(sameAsNeighbour, 0);
    EXPECT_EQ(hashUnit(5, -7, 3), hashUnit(5, -7, 3));
}

}  // namespace
