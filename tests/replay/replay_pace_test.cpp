// The pace of a watched replay: real time to ticks through speed changes
// and pauses, each taking effect from its moment.
#include "shell/replay/replay_pace.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <vector>

namespace {

// 0 can stand for the pause because it is not a speed that setSpeed accepts.
constexpr int kPause = 0;

// At `at` microseconds: a speed set, or kPause to toggle the pause.
struct PaceStep {
    std::uint64_t at;
    int speed;
};

// The steps are applied first, in the order listed, which is also their order in time; then the
// pace is asked at askedAt. An empty nextDue means that no tick will come due, as in a pause.
struct PaceCase {
    const char* name;
    std::uint64_t start;
    std::vector<PaceStep> steps;
    std::uint64_t askedAt;
    std::uint64_t tick;
    std::optional<std::uint64_t> nextDue;
    int speed;
    bool paused;
};

// googletest finds this by argument-dependent lookup and shows the case's name in a failure
// instead of the bytes of the struct.
void PrintTo(const PaceCase& tested, std::ostream* out) {
    *out << tested.name;
}

class ReplayPaceTable : public ::testing::TestWithParam<PaceCase> {};

TEST_P(ReplayPaceTable, MapsRealTimeToTicks) {
    const PaceCase& tested = GetParam();
    ReplayPace pace(tested.start);
    for (const PaceStep& step : tested.steps) {
        if (step.speed == kPause) {
            pace.togglePause(step.at);
        } else {
            // The result is not checked here: for a refused speed the case shows that the count
            // goes on as before.
            pace.setSpeed(step.speed, step.at);
        }
    }
    EXPECT_EQ(pace.tickAt(tested.askedAt), tested.tick);
    EXPECT_EQ(pace.nextTickDue(tested.askedAt), tested.nextDue);
    EXPECT_EQ(pace.speed(), tested.speed);
    EXPECT_EQ(pace.paused(), tested.paused);
}

// At 1x a tick takes 10,000 microseconds. With 4x from 10000 and 1x from 20000, the count at 35000
// is 1 + 4 + 1.5, so tick 6, and tick 7 is due at 40000. Parts of a tick survive a change of
// speed: at 3001 there are 6999 left, which 8x covers in 874.875, rounded up to 875, so the tick
// is due at 3876 and not a microsecond early.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplayPaceTable,
    ::testing::Values(
        PaceCase{"OneTickEveryTenMillisecondsAt1x", 0, {}, 25000, 2, 30000, 1, false},
        PaceCase{"CountedFromTheStart", 1000000, {}, 1025000, 2, 1030000, 1, false},
        PaceCase{"NothingBeforeTheStart", 1000000, {}, 500, 0, 1010000, 1, false},
        PaceCase{"TwiceAsFastAt2x", 0, {{0, 2}}, 25000, 5, 30000, 2, false},
        PaceCase{"AFasterSpeedKeepsTheTicksReached", 0, {{20000, 8}}, 30000, 10, 31250, 8, false},
        PaceCase{"ASlowerSpeedKeepsTheTicksReached",
                 0,
                 {{10000, 4}, {20000, 1}},
                 35000,
                 6,
                 40000,
                 1,
                 false},
        PaceCase{
            "TheNextTickIsDueOnceItIsReachedNotBefore", 0, {{3001, 8}}, 3001, 0, 3876, 8, false},
        PaceCase{"APauseStopsTheCount", 0, {{15000, kPause}}, 1000000, 1, std::nullopt, 1, true},
        PaceCase{"GoingOnCountsFromTheMomentItDoes",
                 0,
                 {{15000, kPause}, {100000, kPause}},
                 120000,
                 3,
                 125000,
                 1,
                 false},
        PaceCase{"ASpeedChosenInThePauseActsOnceItEnds",
                 0,
                 {{10000, kPause}, {20000, 4}, {50000, kPause}},
                 60000,
                 5,
                 62500,
                 4,
                 false},
        PaceCase{"ASpeedNotOfferedIsRefused", 0, {{10000, 3}}, 25000, 2, 30000, 1, false}),
    [](const ::testing::TestParamInfo<PaceCase>& tested) { return tested.param.name; });

TEST(ReplayPace, OnlyTheOfferedSpeedsAreTaken) {
    ReplayPace pace(0);
    for (const int speed : {1, 2, 4, 8}) {
        EXPECT_TRUE(pace.setSpeed(speed, 0)) << speed;
    }
    for (const int speed : {0, 3, 16, -1}) {
        EXPECT_FALSE(pace.setSpeed(speed, 0)) << speed;
    }
    // 8 was the last speed accepted, so the refused ones after it left the pace as it was.
    EXPECT_EQ(pace.speed(), 8);
}

}  // namespace
