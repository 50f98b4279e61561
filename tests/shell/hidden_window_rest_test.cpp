// The game's window under Xvfb, with the timer loop on the real clock on a
// thread of its own: once the window is hidden the loop runs no rounds of
// ticks until it is shown again, and then ticks on.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "game/game_state.h"
#include "game/keyboard.h"
#include "game/piece_lifecycle.h"
#include "game/quit_signal.h"
#include "game/tick_scheduler.h"
#include "game/timer_thread.h"
#include "shell/platform/platform.h"
#include "shell/program/game_window.h"
#include "shell/program/main_loop.h"
#include "test_deadline.h"

namespace {

// The loop's rounds and rests as they come, each waking the window's thread
// so that it can look at them.
struct LoopSeams {
    std::atomic<std::uint64_t> rounds{0};
    std::atomic<std::uint64_t> rests{0};

    AfterTicks countRounds() {
        return [this] {
            rounds.fetch_add(1);
            platform::wakeEventLoop();
        };
    }

    TimerLoopClock countRests(TimerLoopClock clock) {
        clock.sleepUntil = [this, sleep = clock.sleepUntil](TimerClock::time_point deadline) {
            if (deadline == kNoDeadline) {
                rests.fetch_add(1);
                platform::wakeEventLoop();
            }
            sleep(deadline);
        };
        return clock;
    }
};

class HiddenWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string problem;
        ASSERT_TRUE(platform::connectDisplay(problem)) << problem;
        ASSERT_TRUE(platform::startWindowSystem());
        ASSERT_TRUE(platform::createWindow("calvex-test", kClientWidth, kClientHeight));
        ASSERT_TRUE(platform::createGlContext());
        ASSERT_TRUE(platform::makeGlContextCurrent());
        window_ = SDL_GL_GetCurrentWindow();
        ASSERT_NE(window_, nullptr);
        initGameState();
        newGame();
        platform::showWindow();
        clock_ = seams_.countRests(steadyTimerLoopClock());
        loop_ = std::thread([this] {
            TickScheduler scheduler(gameTimers(), clock_.now());
            runTimerLoop(scheduler, clock_, seams_.countRounds());
        });
    }

    void TearDown() override {
        requestQuit();
        if (loop_.joinable()) {
            loop_.join();
        }
        destroyGameWindow();
    }

    // Hands the window's events to the shell until `done` holds; false
    // when the safety deadline passes.
    bool pumpUntil(const std::function<bool()>& done) {
        const std::uint64_t deadline = platform::nowMicroseconds() + 20'000'000;
        while (!done()) {
            platform::Event event;
            while (platform::pollEvent(event)) {
                noteFirst(event.type);
                windowProc(event);
            }
            if (done()) {
                return true;
            }
            if (platform::nowMicroseconds() > deadline) {
                return false;
            }
            platform::waitForEvent(deadline);
        }
        return true;
    }

    // The loop's rounds and the timer thread's wakes counted when the first
    // event of one of `types` came, before the shell took it.
    struct Moment {
        std::uint64_t rounds = 0;
        std::uint64_t wakes = 0;
    };
    bool pumpUntilFirstOf(std::initializer_list<platform::EventType> types, Moment& moment) {
        awaited_ = types;
        moment_ = &moment;
        const bool seen = pumpUntil([this] { return moment_ == nullptr; });
        moment_ = nullptr;
        return seen;
    }

    void noteFirst(platform::EventType type) {
        if (moment_ == nullptr ||
            std::find(awaited_.begin(), awaited_.end(), type) == awaited_.end()) {
            return;
        }
        *moment_ = {seams_.rounds, timerWakeCount()};
        moment_ = nullptr;
    }

    SDL_Window* window_ = nullptr;
    LoopSeams seams_;
    TimerLoopClock clock_;
    std::thread loop_;
    std::vector<platform::EventType> awaited_;
    Moment* moment_ = nullptr;
    TestDeadline deadline_{kTestDeadline};
};

TEST_F(HiddenWindow, TheTimerLoopRunsNoRoundsUntilTheWindowIsShownAgain) {
    using platform::EventType;
    ASSERT_TRUE(pumpUntil([this] { return seams_.rounds >= 3; })) << "the menu ticks";
    ASSERT_EQ(seams_.rests, 0u);

    SDL_HideWindow(window_);
    Moment hidden;
    ASSERT_TRUE(pumpUntilFirstOf({EventType::Hidden}, hidden));
    ASSERT_TRUE(pumpUntil([this] { return seams_.rests >= 1; })) << "hidden, the loop rests";

    // A key wakes the loop: it runs the one round and rests again.
    const std::uint64_t restsBeforeKey = seams_.rests;
    onKeyDown('A');
    ASSERT_TRUE(pumpUntil([&] { return seams_.rests > restsBeforeKey; })) << "rests again";

    SDL_ShowWindow(window_);
    Moment shown;
    ASSERT_TRUE(pumpUntilFirstOf({EventType::Exposed, EventType::FocusGained}, shown));
    // The round under way when the window was hidden, and one for each wake
    // (the key's, a focus change's), but none of the timers'.
    EXPECT_LE(shown.rounds - hidden.rounds, 1 + (shown.wakes - hidden.wakes));
    EXPECT_TRUE(pumpUntil([&] { return seams_.rounds >= shown.rounds + 3; }))
        << "shown, the timers tick on";
}

}  // namespace
