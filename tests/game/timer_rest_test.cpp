// When the timers rest: the decision in every state of the game, hidden and
// shown; the ticks act the same whether the window is hidden or not; and a
// hidden window rests the timer loop until it is shown again.
#include "game/timer_rest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/animation_ticks.h"
#include "game/keyboard.h"
#include "game/play_session.h"
#include "game/quit_signal.h"
#include "game/random_generator.h"
#include "game/tick_count.h"
#include "game/timer_thread.h"
#include "game/virtual_keys.h"
#include "game_fixture.h"

namespace {

using std::chrono::milliseconds;

class TimerRest : public GameTest {
  protected:
    void TearDown() override {
        // Runs even when a failed ASSERT leaves a test early with the window hidden, so the next
        // test starts with it shown.
        setWindowHidden(false);
        GameTest::TearDown();
    }
};

// The decision is asked of a local GameState and PlaySession, so neither the running game nor a
// clock is involved. Each case starts from the open menu and changes just what its name says; the
// play cases therefore clear menuVisible first.
TEST_F(TimerRest, RestsWhileThePauseHoldsTheGameOrTheWindowIsHidden) {
    struct Case {
        const char* what;
        std::function<void(GameState&, PlaySession&)> state;
        bool restsShown;
    };
    const Case cases[] = {
        {"the menu", [](GameState&, PlaySession&) {}, false},
        {"the help screen from the menu", [](GameState& s, PlaySession&) { s.helpVisible = true; },
         false},
        {"play", [](GameState& s, PlaySession&) { s.menuVisible = false; }, false},
        {"play without focus",
         [](GameState& s, PlaySession&) {
             s.menuVisible = false;
             s.unfocused = true;
         },
         false},
        {"the menu without focus", [](GameState& s, PlaySession&) { s.unfocused = true; }, false},
        {"paused play",
         [](GameState& s, PlaySession& p) {
             s.menuVisible = false;
             p.paused = true;
         },
         true},
        {"paused play without focus",
         [](GameState& s, PlaySession& p) {
             s.menuVisible = false;
             s.unfocused = true;
             p.paused = true;
         },
         true},
        {"paused help over play",
         [](GameState& s, PlaySession& p) {
             s.menuVisible = false;
             s.helpVisible = true;
             p.paused = true;
         },
         true},
        {"the menu over a paused game", [](GameState&, PlaySession& p) { p.paused = true; }, false},
        {"the result card",
         [](GameState&, PlaySession& p) {
             p.gameEnded = true;
             p.resultCardShown = true;
         },
         false},
        {"the records screen",
         [](GameState&, PlaySession& p) { p.shellScreen = ShellScreen::records; }, false},
        {"the settings screen",
         [](GameState&, PlaySession& p) { p.shellScreen = ShellScreen::settings; }, false},
        {"the picture panel",
         [](GameState& s, PlaySession&) {
             s.keyState[vk::KeyX] = true;
             s.keyState[vk::KeyQ] = true;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState state{};
        state.menuVisible = true;
        state.menuSelection = kMenuClassic;
        PlaySession session;
        c.state(state, session);
        EXPECT_EQ(timersRestIn(state, session, false), c.restsShown) << "shown";
        // Hidden wins over whatever the state says, including the cases that keep ticking when
        // shown.
        EXPECT_TRUE(timersRestIn(state, session, true)) << "hidden";
    }
}

// Every field a tick may change.
auto everythingOf() {
    return std::make_tuple(fieldsOf(gameState), playSession.playMilliseconds,
                           playSession.piecesPlaced, playSession.gameEnded);
}

TEST_F(TimerRest, EveryTickActsTheSameWhetherTheWindowIsHiddenOrNot) {
    // The actions are called directly, without a scheduler, so a tick is tested even in a state
    // where the loop would be resting.
    const std::vector<TimerSpec> timers = gameTimers();
    const Conditions conditions[] = {
        {.menu = true}, {.menu = true, .help = true}, {}, {.unfocused = true}, {.paused = true}};
    for (const Conditions& condition : conditions) {
        for (std::size_t timer = 0; timer < timers.size(); ++timer) {
            SCOPED_TRACE("timer " + std::to_string(timer + 1));
            // Starts the game afresh, runs one action and returns all it may have touched. The
            // number drawn at the end belongs to the comparison: a tick that drew more random
            // numbers in one of the two runs would leave the generator elsewhere.
            auto outcome = [&](bool hidden) {
                restartUnder(condition);
                // Each timer has something to change: the help colour, the
                // showcase, gravity at the timer's own level.
                gameState.menuSelection = kMenuHelp;
                // Entries 1 to 7 of the table get the level of their own number, entry 0 gets
                // level 1, and entries beyond 7 stay at 7, the highest level.
                gameState.level =
                    timer == 0 ? 1 : static_cast<std::int32_t>(std::min(timer, std::size_t{7}));
                gameState.helpTargets = {90.0f, 90.0f, 90.0f};
                setWindowHidden(hidden);
                // The count of fast ticks runs on from one run to the next, so only its increase
                // can be compared.
                const std::uint64_t ticksBefore = fastTicksSoFar();
                timers[timer].action();
                const std::uint64_t ticksCounted = fastTicksSoFar() - ticksBefore;
                setWindowHidden(false);
                return std::make_tuple(everythingOf(), ticksCounted, drawRandom());
            };
            EXPECT_EQ(outcome(true), outcome(false));
        }
    }
}

// A sleep's deadline in milliseconds from the start, kRest for a rest.
constexpr std::int64_t kRest = -1;

// A clock on which a rest lasts until the event given, which happens at its
// time; a rest with no event left, or a deadline past `limit`, quits.
struct RestClock {
    TimerClock::time_point now{};
    milliseconds limit{};
    std::vector<std::pair<milliseconds, std::function<void()>>> events;
    std::vector<std::int64_t> deadlines;

    // Both functions hold this pointer, so the clock must stay in place until the loop has
    // returned.
    TimerLoopClock seam() {
        return {
            [this] { return now; },
            [this](TimerClock::time_point deadline) {
                // Tested before the limit, because a rest has no moment to compare or to convert
                // to milliseconds.
                if (deadline == kNoDeadline) {
                    deadlines.push_back(kRest);
                    if (events.empty()) {
                        requestQuit();
                        return;
                    }
                    // Time moves first and the event is taken off the list before it happens, so
                    // whatever it does finds the clock at its own moment and the next rest finds
                    // the next event.
                    now = TimerClock::time_point{} + events.front().first;
                    const auto event = events.front().second;
                    events.erase(events.begin());
                    event();
                    return;
                }
                deadlines.push_back(
                    std::chrono::duration_cast<milliseconds>(deadline.time_since_epoch()).count());
                // The limit itself is still reached: with 3000 ms the ticks of 3000 run, and the
                // sleep until 3010 quits.
                if (deadline > TimerClock::time_point{} + limit) {
                    requestQuit();
                    return;
                }
                now = deadline;
            }};
    }

    void run() {
        // The scheduler starts at the same zero as the clock, which is what makes the noted
        // deadlines milliseconds from the start.
        TickScheduler scheduler(gameTimers(), TimerClock::time_point{});
        runTimerLoop(scheduler, seam());
    }
};

TEST_F(TimerRest, AHiddenWindowRestsTheTimersUntilItIsShownAndTheyResumeInPhase) {
    setWindowHidden(true);
    RestClock clock;
    clock.limit = milliseconds(3000);
    // 2505 lies between two ticks of the 10 ms timer. A loop that restarted its timers on waking
    // would next tick at 2515, one that keeps the phase at 2510.
    clock.events = {{milliseconds(2505), [] { setWindowHidden(false); }}};
    clock.run();
    ASSERT_GE(clock.deadlines.size(), 2u);
    EXPECT_EQ(clock.deadlines[0], kRest) << "hidden, the menu rests from the start";
    EXPECT_EQ(clock.deadlines[1], 2510) << "the 10 ms timer in its phase";
    float spin = 0.0f;
    // Adds 0.8 fifty times, once for each 10 ms tick from 2510 to 3000, as the game does. The
    // rounding is then the same and the sums can be compared exactly, where 50 * 0.8f might differ
    // in the last bits.
    for (int tick = 0; tick < 50; ++tick) {
        spin += 0.8f;
    }
    EXPECT_EQ(gameState.sceneSpin, spin) << "the spin of 2510 to 3000 ms only";
}

TEST_F(TimerRest, OnlyShowingTheWindowEndsItsRest) {
    struct Case {
        const char* what;
        std::function<void()> event;
        bool resumes;
    };
    const Case cases[] = {
        {"shown", [] { setWindowHidden(false); }, true},
        {"hidden again", [] { setWindowHidden(true); }, false},
        {"focus lost", onFocusLost, false},
        {"focus gained", onFocusGained, false},
        {"Escape, play", [] { tap(vk::Escape); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh game, because the one before ended by requesting the quit, and a
        // loop that begins with the quit requested takes no sleep.
        restartUnder({.menu = true});
        setWindowHidden(true);
        RestClock clock;
        clock.limit = milliseconds(2600);
        // The single event decides the second deadline. If it ends the rest, the loop sleeps until
        // 2510; if not, the loop rests again, finds no event left and quits, which leaves kRest in
        // second place.
        clock.events = {{milliseconds(2505), c.event}};
        clock.run();
        ASSERT_GE(clock.deadlines.size(), 2u);
        EXPECT_EQ(clock.deadlines[0], kRest);
        EXPECT_EQ(clock.deadlines[1], c.resumes ? 2510 : kRest);
    }
}

TEST_F(TimerRest, ShowingTheWindowWakesTheRestingThreadOnlyWhenItWasHidden) {
    // The count is compared with its value here, as earlier tests have woken the thread too.
    const std::uint64_t before = timerWakeCount();
    setWindowHidden(false);
    EXPECT_EQ(timerWakeCount(), before) << "already shown";
    setWindowHidden(true);
    EXPECT_EQ(timerWakeCount(), before) << "hiding ends no rest";
    setWindowHidden(false);
    EXPECT_EQ(timerWakeCount(), before + 1);
}

}  // namespace
