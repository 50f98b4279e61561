#include "game/timer_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <future>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "game/quit_signal.h"
#include "game_fixture.h"

namespace {

using std::chrono::milliseconds;

using TimerThread = GameTest;

// A clock that jumps straight to each deadline and requests quitting once
// it would pass `limit`.
struct FakeClock {
    TimerClock::time_point now{};
    TimerClock::time_point limit;
    int sleeps = 0;

    TimerLoopClock seam() {
        return {[this] { return now; },
                [this](TimerClock::time_point deadline) {
                    ++sleeps;
                    if (deadline > limit) {
                        requestQuit();
                        return;
                    }
                    now = deadline;
                }};
    }
};

// Runs the game timers on a fake clock until `span` has passed.
FakeClock runGameTimersFor(milliseconds span) {
    FakeClock clock;
    clock.limit = clock.now + span;
    TickScheduler scheduler(gameTimers(), clock.now);
    runTimerLoop(scheduler, clock.seam());
    return clock;
}

TEST_F(TimerThread, OneSecondOfGameTimersOnAFakeClock) {
    runGameTimersFor(milliseconds(1000));
    // The menu is up: 100 spin steps, three blinks, no fall.
    EXPECT_NEAR(gameState.sceneSpin, 80.0f, 0.01f);
    EXPECT_EQ(gameState.menuBlink, (std::array<bool, 4>{true, true, true, true}));
    EXPECT_EQ(gameState.pieceRow, 1);
    EXPECT_TRUE(gameState.quitRequested);
}

TEST_F(TimerThread, AfterEveryRoundOfTicksTheShellLooksAtTheirChanges) {
    FakeClock clock;
    clock.limit = clock.now + milliseconds(50);
    TickScheduler scheduler(gameTimers(), clock.now);
    std::vector<float> spinsSeen;
    runTimerLoop(scheduler, clock.seam(),
                 [&spinsSeen] { spinsSeen.push_back(gameState.sceneSpin); });
    // The first round runs at the start, when nothing is due yet; then one
    // round every 10 ms, each turning the menu's scene once.
    ASSERT_EQ(spinsSeen.size(), 6u);
    for (std::size_t round = 0; round < spinsSeen.size(); ++round) {
        EXPECT_NEAR(spinsSeen[round], 0.8f * static_cast<float>(round), 0.001f) << round;
    }
}

struct LevelPace {
    std::int32_t level;
    milliseconds interval;
};

void PrintTo(const LevelPace& pace, std::ostream* out) {
    *out << "level " << pace.level << " every " << pace.interval.count() << " ms";
}

class TimerThreadAtLevel : public GameTest, public ::testing::WithParamInterface<LevelPace> {};

TEST_P(TimerThreadAtLevel, ThePieceFallsOneRowPerIntervalOfItsLevel) {
    const LevelPace pace = GetParam();
    gameState.level = pace.level;
    gameState.menuVisible = false;
    runGameTimersFor(5 * pace.interval + pace.interval / 2);
    EXPECT_EQ(gameState.pieceRow, 6);
    EXPECT_EQ(gameState.sceneSpin, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    EveryLevel, TimerThreadAtLevel,
    ::testing::Values(LevelPace{1, milliseconds(1000)}, LevelPace{2, milliseconds(800)},
                      LevelPace{3, milliseconds(600)}, LevelPace{4, milliseconds(400)},
                      LevelPace{5, milliseconds(200)}, LevelPace{6, milliseconds(100)},
                      LevelPace{7, milliseconds(10)}),
    [](const ::testing::TestParamInfo<LevelPace>& tested) {
        return "Level" + std::to_string(tested.param.level);
    });

TEST_F(TimerThread, TheShowcaseStepsEveryThreeSecondsOnTheHelpScreen) {
    gameState.helpVisible = true;
    gameState.helpShape = 7;
    runGameTimersFor(milliseconds(9500));
    EXPECT_EQ(gameState.helpShape, 1);  // 8, 0, 1
    EXPECT_EQ(gameState.pieceRow, 1) << "the menu behind the help screen stops the fall";
}

TEST_F(TimerThread, ARowClearedByGravityIsReportedFromTheTick) {
    gameState.level = 7;
    gameState.menuVisible = false;
    fillRow(20, 5);
    placePiece(7, 4, 10);  // the standing bar over the gap
    runGameTimersFor(milliseconds(150));
    EXPECT_EQ(gameState.linesCleared, 1u);
    EXPECT_EQ(effects(), std::vector<Effect>{effect::RowsCleared{}});
}

TEST_F(TimerThread, NoTickRunsWhenQuitIsAlreadyRequested) {
    requestQuit();
    EXPECT_EQ(runGameTimersFor(milliseconds(1000)).sleeps, 0);
    EXPECT_EQ(gameState.sceneSpin, 0.0f);
}

TEST_F(TimerThread, RequestQuitWakesASleepingLoopAtOnce) {
    // The only timer is an hour away: the loop ends only if the request
    // cuts its sleep short.
    std::promise<void> sleeping;
    TimerLoopClock clock = steadyTimerLoopClock();
    clock.sleepUntil = [&sleeping, sleep = clock.sleepUntil](TimerClock::time_point deadline) {
        sleeping.set_value();
        sleep(deadline);
    };
    TickScheduler scheduler({{std::chrono::hours(1), [] {}}}, TimerClock::now());
    std::thread loop([&scheduler, &clock] { runTimerLoop(scheduler, clock); });
    sleeping.get_future().wait();
    requestQuit();
    loop.join();
    EXPECT_TRUE(gameState.quitRequested);
}

// Set when a thread that ran the start hook has ended.
std::atomic<bool> hookThreadEnded{false};

struct EndOfHookThread {
    ~EndOfHookThread() { hookThreadEnded = true; }
};

TEST_F(TimerThread, RunsOnAThreadOfItsOwnFromItsStartHookUntilStopped) {
    hookThreadEnded = false;
    std::promise<std::thread::id> started;
    std::future<std::thread::id> startedOn = started.get_future();
    startTimerThread([&started] {
        thread_local EndOfHookThread endOfThread;
        started.set_value(std::this_thread::get_id());
    });
    EXPECT_NE(startedOn.get(), std::this_thread::get_id());
    EXPECT_FALSE(hookThreadEnded);
    stopTimerThread();
    EXPECT_TRUE(hookThreadEnded) << "stopping waits for the thread to end";
}

TEST_F(TimerThread, StoppingAThreadNeverStartedIsHarmless) {
    stopTimerThread();
    EXPECT_TRUE(gameState.quitRequested);
}

}  // namespace
