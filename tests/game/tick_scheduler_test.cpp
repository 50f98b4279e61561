/*
 * Drives a TickScheduler by hand with made-up times, so no test sleeps or depends on the machine's
 * speed. The fixture builds a scheduler whose timers append to a shared log; runAt moves the
 * pretended time and runs what is due, and the tests compare the log, or what the scheduler
 * reports as next due, with the expected ticks. Slots, the 10 ms steps counted from the start, are
 * checked without any timers.
 */
#include "game/tick_scheduler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using std::chrono::milliseconds;

const TimerClock::time_point kStart{};

struct Tick {
    // The time passed to runAt, not the time the tick fell due, so a late tick shows when it
    // really ran.
    int ms;
    char timer;
    bool operator==(const Tick&) const = default;
};

class TickSchedulerTest : public ::testing::Test {
  protected:
    // Timers named 'a', 'b', ... in table order, logging their ticks.
    TickScheduler schedulerOf(const std::vector<int>& intervalsMs) {
        std::vector<TimerSpec> timers;
        for (std::size_t i = 0; i < intervalsMs.size(); ++i) {
            const char name = static_cast<char>('a' + i);
            // The actions hold the fixture's this pointer and write to its log, so a scheduler
            // must not run after its test has ended.
            timers.push_back({milliseconds(intervalsMs[i]), [this, name] {
                                  log.push_back({nowMs, name});
                              }});
        }
        return TickScheduler(std::move(timers), kStart);
    }

    void runAt(TickScheduler& scheduler, int ms) {
        // Set before runDue, since the actions read nowMs while it runs.
        nowMs = ms;
        scheduler.runDue(kStart + milliseconds(ms));
    }

    int nowMs = 0;
    std::vector<Tick> log;
};

TEST_F(TickSchedulerTest, TicksComeAtTheirIntervalsEarliestFirstThenInTableOrder) {
    TickScheduler scheduler = schedulerOf({30, 20, 10});
    for (int ms = 0; ms <= 60; ms += 5) {
        runAt(scheduler, ms);
    }
    const std::vector<Tick> expected = {
        {10, 'c'}, {20, 'b'}, {20, 'c'}, {30, 'a'}, {30, 'c'}, {40, 'b'},
        {40, 'c'}, {50, 'c'}, {60, 'a'}, {60, 'b'}, {60, 'c'},
    };
    EXPECT_EQ(log, expected);
}

TEST_F(TickSchedulerTest, ReportsWhenTheNextTickFallsDue) {
    TickScheduler scheduler = schedulerOf({300, 10});
    EXPECT_EQ(scheduler.nextDue(), kStart + milliseconds(10));
    EXPECT_EQ(scheduler.runDue(kStart + milliseconds(10)), kStart + milliseconds(20));
    EXPECT_EQ(scheduler.runDue(kStart + milliseconds(15)), kStart + milliseconds(20));
}

TEST_F(TickSchedulerTest, AStallGivesOneTickPerTimerAndKeepsThePhase) {
    TickScheduler scheduler = schedulerOf({300, 10});
    // At 1005 ms timer b has been due since 10 ms and a since 300 ms, so b runs first although a
    // precedes it in the table.
    runAt(scheduler, 1005);
    EXPECT_EQ(log, (std::vector<Tick>{{1005, 'b'}, {1005, 'a'}})) << "the longest overdue first";
    EXPECT_EQ(scheduler.nextDue(), kStart + milliseconds(1010));
    log.clear();
    // Here b has been due since 1010 ms and a falls due at 1200 exactly, so b leads again; b's
    // next tick is then 1210.
    runAt(scheduler, 1200);
    EXPECT_EQ(log, (std::vector<Tick>{{1200, 'b'}, {1200, 'a'}}));
    EXPECT_EQ(scheduler.nextDue(), kStart + milliseconds(1210));
}

TEST_F(TickSchedulerTest, NothingIsDueBeforeTheFirstInterval) {
    TickScheduler scheduler = schedulerOf({10, 20});
    runAt(scheduler, 0);
    runAt(scheduler, 9);
    EXPECT_TRUE(log.empty());
}

// After skipOverdue at `skipAt`, when each of the timers of 300 and 10 ms
// ticks first.
struct SkipCase {
    int skipAt;
    int first300;
    int first10;
};

TEST_F(TickSchedulerTest, SkippedTicksNeverRunAndTheTimersKeepTheirPhase) {
    // Nothing overdue yet; overdue by several intervals; due at the
    // instant itself, which is kept; just past it.
    const SkipCase cases[] = {
        {0, 300, 10},       {5, 300, 10},       {1005, 1200, 1010},
        {1199, 1200, 1200}, {1200, 1200, 1200}, {1201, 1500, 1210},
    };
    for (const SkipCase& c : cases) {
        SCOPED_TRACE(c.skipAt);
        log.clear();
        TickScheduler scheduler = schedulerOf({300, 10});
        scheduler.skipOverdue(kStart + milliseconds(c.skipAt));
        EXPECT_TRUE(log.empty()) << "a skip runs nothing";
        // Steps by single milliseconds from the skip itself, so a tick kept at that very instant
        // is logged too.
        for (int ms = c.skipAt; ms <= c.first300; ++ms) {
            runAt(scheduler, ms);
        }
        const auto firstOf = [this](char timer) {
            const auto found = std::find_if(
                log.begin(), log.end(), [timer](const Tick& tick) { return tick.timer == timer; });
            // No expected time is negative, so a timer that never ticked fails the comparison.
            return found == log.end() ? -1 : found->ms;
        };
        EXPECT_EQ(firstOf('a'), c.first300);
        EXPECT_EQ(firstOf('b'), c.first10);
    }
}

struct SlotCase {
    std::chrono::microseconds sinceStart;
    std::uint64_t slot;
};

TEST_F(TickSchedulerTest, ASlotIsATenMillisecondStepFromTheStart) {
    using std::chrono::microseconds;
    // Away from the clock's zero, so that slots counted from the epoch instead of the start would
    // show.
    const TimerClock::time_point start = kStart + milliseconds(12345);
    const TickScheduler scheduler({}, start);
    // A time before the start belongs to slot 0; later ones round down, so 19999 microseconds is
    // still slot 1.
    const SlotCase cases[] = {
        {microseconds(-5000), 0}, {microseconds(0), 0},
        {microseconds(9999), 0},  {microseconds(10000), 1},
        {microseconds(10001), 1}, {microseconds(19999), 1},
        {microseconds(20000), 2}, {microseconds(600000000), 60000},
    };
    for (const SlotCase& c : cases) {
        SCOPED_TRACE(c.sinceStart.count());
        EXPECT_EQ(scheduler.slotOf(start + c.sinceStart), c.slot);
    }
    EXPECT_EQ(scheduler.start(), start);
    for (const std::uint64_t slot : {0ULL, 1ULL, 1199ULL, 60000ULL}) {
        EXPECT_EQ(scheduler.startOfSlot(slot), start + milliseconds(10) * slot);
        EXPECT_EQ(scheduler.slotOf(scheduler.startOfSlot(slot)), slot);
    }
}

}  // namespace
