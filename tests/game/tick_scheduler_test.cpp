/*
 * Drives the scheduler with hand-made times, so no test sleeps. Each timer appends its letter and
 * the current fake time to a log, and the tests compare that log and the reported next due time
 * with what the intervals call for.
 */
#include "game/tick_scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using std::chrono::milliseconds;

const TimerClock::time_point kStart{};

struct Tick {
    int ms;
    char timer;
    bool operator==(const Tick&) const = default;
};

class TickSchedulerTest : public ::testing::Test {
  protected:
    // Timers named 'a', 'b', ... in table order, logging their ticks.
    TickScheduler schedulerOf(const std::vector<int>& intervalsMs) {
        // The letter follows the position in the list, so the log shows which table entry ticked.
        std::vector<TimerSpec> timers;
        for (std::size_t i = 0; i < intervalsMs.size(); ++i) {
            const char name = static_cast<char>('a' + i);
            // The callback reads nowMs when it runs, not when it is made, so runAt must set the
            // time before it calls runDue.
            timers.push_back({milliseconds(intervalsMs[i]), [this, name] {
                                  log.push_back({nowMs, name});
                              }});
        }
        return TickScheduler(std::move(timers), kStart);
    }

    void runAt(TickScheduler& scheduler, int ms) {
        nowMs = ms;
        scheduler.runDue(kStart + milliseconds(ms));
    }

    int nowMs = 0;
    std::vector<Tick> log;
};

TEST_F(TickSchedulerTest, TicksComeAtTheirIntervalsEarliestFirstThenInTableOrder) {
    TickScheduler scheduler = schedulerOf({30, 20, 10});
    // Steps of 5 ms also visit times when nothing is due. At 20 ms both 'b' and 'c' are due
    // together, and table order puts 'b' first.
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
    // Nothing is due at 15 ms, so the answer stays at 20 ms and is not counted anew from the time
    // of the call.
    EXPECT_EQ(scheduler.runDue(kStart + milliseconds(15)), kStart + milliseconds(20));
}

TEST_F(TickSchedulerTest, AStallGivesOneTickPerTimerAndKeepsThePhase) {
    TickScheduler scheduler = schedulerOf({300, 10});
    runAt(scheduler, 1005);
    // 'b' has been due since 10 ms and 'a' since 300 ms, so 'b' goes first although it comes later
    // in the table.
    EXPECT_EQ(log, (std::vector<Tick>{{1005, 'b'}, {1005, 'a'}})) << "the longest overdue first";
    // Due times stay on multiples of the interval: after a tick at 1005 ms the next is 1010 ms,
    // not 1015.
    EXPECT_EQ(scheduler.nextDue(), kStart + milliseconds(1010));
    log.clear();
    // 'a' missed 600 and 900 ms in the stall and is next due at 1200 ms, while 'b' has waited
    // since 1010 ms.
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

}  // namespace
