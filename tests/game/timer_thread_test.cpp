#include "game/timer_thread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "game/quit_signal.h"
#include "game_fixture.h"

namespace {

using std::chrono::milliseconds;

using TimerThread = GameTest;

TEST_F(TimerThread, TheGameTimersInCreationOrder) {
    std::vector<long> intervals;
    for (const TimerSpec& timer : gameTimers()) {
        intervals.push_back(static_cast<long>(timer.interval.count()));
    }
    EXPECT_EQ(intervals, (std::vector<long>{300, 1000, 800, 600, 400, 200, 100, 10, 3000}));
}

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

TEST_F(TimerThread, PlayingAtLevelOneFallsOnceASecond) {
    gameState.menuVisible = false;
    runGameTimersFor(milliseconds(3500));
    EXPECT_EQ(gameState.pieceRow, 4);
    EXPECT_EQ(gameState.sceneSpin, 0.0f);
}

TEST_F(TimerThread, NoTickRunsWhenQuitIsAlreadyRequested) {
    requestQuit();
    EXPECT_EQ(runGameTimersFor(milliseconds(1000)).sleeps, 0);
    EXPECT_EQ(gameState.sceneSpin, 0.0f);
}

TEST_F(TimerThread, RequestQuitWakesASleepingLoopAtOnce) {
    // The only timer is an hour away: the loop ends only if the request
    // cuts its sleep short.
    std::vector<TimerSpec> timers = {{std::chrono::hours(1), [] {}}};
    TickScheduler scheduler(std::move(timers), TimerClock::now());
    std::thread loop([&scheduler] { runTimerLoop(scheduler, steadyTimerLoopClock()); });
    requestQuit();
    loop.join();
    EXPECT_TRUE(gameState.quitRequested);
}

std::string threadNames() {
    std::string names;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        names += name + "\n";
    }
    return names;
}

TEST_F(TimerThread, RunsOnANamedThreadUntilStopped) {
    startTimerThread();
    // The name is set by the thread itself as it starts.
    bool named = false;
    for (int attempt = 0; attempt < 500 && !named; ++attempt) {
        named = threadNames().find("calvex-timer\n") != std::string::npos;
        if (!named) {
            std::this_thread::sleep_for(milliseconds(10));
        }
    }
    stopTimerThread();
    EXPECT_TRUE(named) << threadNames();
    EXPECT_EQ(threadNames().find("calvex-timer\n"), std::string::npos);
}

TEST_F(TimerThread, StoppingAThreadNeverStartedIsHarmless) {
    stopTimerThread();
    EXPECT_TRUE(gameState.quitRequested);
}

}  // namespace
