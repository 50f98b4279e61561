#include "game/random_generator.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ctime>
#include <vector>

namespace {

std::uint32_t seedOne() {
    return 1;
}
std::uint32_t seedTwo() {
    return 2;
}

class RandomGenerator : public ::testing::Test {
  protected:
    void TearDown() override { setSeedSourceForTesting(nullptr); }
};

std::vector<int> drawsAfterSeeding(SeedSource source, int count) {
    setSeedSourceForTesting(source);
    seedRandom(seedFromClock());
    std::vector<int> draws;
    draws.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        draws.push_back(drawRandom());
    }
    return draws;
}

TEST_F(RandomGenerator, TheSameSeedGivesTheSameDraws) {
    EXPECT_EQ(drawsAfterSeeding(seedOne, 50), drawsAfterSeeding(seedOne, 50));
    EXPECT_NE(drawsAfterSeeding(seedOne, 50), drawsAfterSeeding(seedTwo, 50));
}

TEST_F(RandomGenerator, DrawsCoverTheRangeEvenly) {
    // 64 bins of 512 values each; a chi-square far beyond its 63 degrees of
    // freedom would show a skew.
    constexpr int kDraws = 640000;
    std::array<int, 64> bins{};
    for (int draw : drawsAfterSeeding(seedTwo, kDraws)) {
        ASSERT_GE(draw, 0);
        ASSERT_LT(draw, kRandomRange);
        ++bins[static_cast<std::size_t>(draw / 512)];
    }
    const double expected = kDraws / 64.0;
    double chiSquare = 0;
    for (int bin : bins) {
        chiSquare += (bin - expected) * (bin - expected) / expected;
    }
    EXPECT_LT(chiSquare, 120.0);
}

// The second the clock seed is taken from, as the test reads it.
std::uint32_t secondRead = 0;

std::uint32_t theSecondRead() {
    return secondRead;
}

std::uint32_t calendarSecondNow() {
    return static_cast<std::uint32_t>(std::time(nullptr));
}

TEST_F(RandomGenerator, TheClockSeedIsTheCalendarSecond) {
    // Retried when the second turns between the two readings of the clock.
    std::vector<int> fromTheClock;
    do {
        secondRead = calendarSecondNow();
        fromTheClock = drawsAfterSeeding(nullptr, 20);
    } while (calendarSecondNow() != secondRead);
    EXPECT_EQ(fromTheClock, drawsAfterSeeding(theSecondRead, 20));
    ++secondRead;
    EXPECT_NE(fromTheClock, drawsAfterSeeding(theSecondRead, 20)) << "the next second";
}

}  // namespace
