/*
 * Runs the timer loop with the game's timers and checks what it does to the game, when it rests
 * and what wakes it. Most tests hand runTimerLoop a clock that jumps from deadline to deadline on
 * the test's own thread, so seconds of play pass at once and the loop ends when the clock requests
 * the quit. Tests of waking use the steady clock and a second thread, and wait for a signal from
 * the sleep before they act. The game, the quit request and the hold are shared by all of them, so
 * a pause or hold must be in place before the loop starts.
 */
#include "game/timer_thread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <future>
#include <iterator>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "game/game_lock.h"
#include "game/keyboard.h"
#include "game/piece_lifecycle.h"
#include "game/play_session.h"
#include "game/quit_signal.h"
#include "game/replay/replay_playback.h"
#include "game/replay/replay_recorder.h"
#include "game/virtual_keys.h"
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

    // The functions refer to this object, so it may not be moved or destroyed while the loop runs.
    TimerLoopClock seam() {
        return {[this] { return now; },
                [this](TimerClock::time_point deadline) {
                    ++sleeps;
                    // A deadline equal to the limit is still slept to, so a span of 1000 ms
                    // includes the ticks at 1000.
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
    // Both clock and scheduler start at time zero. The clock is returned once the loop has ended,
    // for its count of sleeps.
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

// Whether another thread finds the game lock taken.
bool gameLockHeldElsewhere() {
    // The attempt must come from another thread: a thread that already owns a std::mutex may not
    // try it again, and a recursive one would let it in. The async policy rules out a deferred
    // call, which would run on the caller's thread. A lock won by the attempt is given back when
    // the lambda returns.
    return std::async(std::launch::async,
                      [] {
                          const std::unique_lock lock(gameMutex(), std::try_to_lock);
                          return !lock.owns_lock();
                      })
        .get();
}

TEST_F(TimerThread, EveryTickOfARoundRunsUnderTheLoopsHoldOfTheGameLock) {
    // Timers of the loop's own, which take no lock themselves: the two ticks
    // due together at 20 and 40 ms as well as the lone ones.
    std::vector<bool> heldDuringTicks;
    const auto noteTheLock = [&heldDuringTicks] {
        heldDuringTicks.push_back(gameLockHeldElsewhere());
    };
    FakeClock clock;
    clock.limit = clock.now + milliseconds(40);
    TickScheduler scheduler({{milliseconds(10), noteTheLock}, {milliseconds(20), noteTheLock}},
                            clock.now);
    runTimerLoop(scheduler, clock.seam());
    // Up to 40 ms the 10 ms timer ticks four times and the 20 ms timer twice, which makes six.
    EXPECT_EQ(heldDuringTicks, std::vector<bool>(6, true));
    EXPECT_FALSE(gameLockHeldElsewhere()) << "and free once the loop has ended";
}

TEST_F(TimerThread, AfterEveryRoundOfTicksTheShellLooksAtTheirChanges) {
    FakeClock clock;
    clock.limit = clock.now + milliseconds(50);
    TickScheduler scheduler(gameTimers(), clock.now);
    std::vector<float> spinsSeen;
    // The third argument is called after a round's ticks, so each spin noted already includes the
    // turn of its own round: 0 at the start, 0.8 at 10 ms, 4.0 at 50 ms.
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

// GoogleTest finds this by the argument's type and uses it to name the parameter in messages;
// without it the struct would be printed as raw bytes.
void PrintTo(const LevelPace& pace, std::ostream* out) {
    *out << "level " << pace.level << " every " << pace.interval.count() << " ms";
}

class TimerThreadAtLevel : public GameTest, public ::testing::WithParamInterface<LevelPace> {};

TEST_P(TimerThreadAtLevel, ThePieceFallsOneRowPerIntervalOfItsLevel) {
    const LevelPace pace = GetParam();
    gameState.level = pace.level;
    gameState.menuVisible = false;
    // Half an interval beyond the fifth fall leaves no doubt about the count. At level 7 that is
    // 55 ms, with falls at 10, 20, 30, 40 and 50, which take the piece from row 1 to row 6.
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
        // Test names may hold only letters, digits and underscores, and must differ within the
        // suite.
        return "Level" + std::to_string(tested.param.level);
    });

TEST_F(TimerThread, TheShowcaseStepsEveryThreeSecondsOnTheHelpScreen) {
    gameState.helpVisible = true;
    // Starting at 7 takes the steps at 3000, 6000 and 9000 ms across the wrap from 8 to 0.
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
    // At 10 ms a row this is fifteen ticks, enough for the bar to reach the floor and lock. The
    // whole list of effects is compared, so the ticks after the clearing may not report it again.
    runGameTimersFor(milliseconds(150));
    EXPECT_EQ(gameState.linesCleared, 1u);
    EXPECT_EQ(effects(), std::vector<Effect>{effect::RowsCleared{}});
}

TEST_F(TimerThread, NoTickRunsWhenQuitIsAlreadyRequested) {
    requestQuit();
    // Not even one sleep: the loop looks at the quit request before it first waits.
    EXPECT_EQ(runGameTimersFor(milliseconds(1000)).sleeps, 0);
    EXPECT_EQ(gameState.sceneSpin, 0.0f);
}

TEST_F(TimerThread, RequestQuitWakesASleepingLoopAtOnce) {
    // The only timer is an hour away: the loop ends only if the request
    // cuts its sleep short.
    std::promise<void> sleeping;
    TimerLoopClock clock = steadyTimerLoopClock();
    // The capture copies the real sleep before the assignment replaces it, so the wrapper calls
    // the original and not itself. A promise takes one value, which fits a loop that sleeps once.
    clock.sleepUntil = [&sleeping, sleep = clock.sleepUntil](TimerClock::time_point deadline) {
        sleeping.set_value();
        sleep(deadline);
    };
    TickScheduler scheduler({{std::chrono::hours(1), [] {}}}, TimerClock::now());
    std::thread loop([&scheduler, &clock] { runTimerLoop(scheduler, clock); });
    // The signal comes just before the real sleep begins, so the request may arrive in between. It
    // must end the sleep in that case as well, or the join below would wait an hour.
    sleeping.get_future().wait();
    requestQuit();
    loop.join();
    EXPECT_TRUE(gameState.quitRequested);
}

// A sleep's deadline in milliseconds from the start, kRest for a rest.
constexpr std::int64_t kRest = -1;

std::int64_t millisecondsOf(TimerClock::time_point deadline) {
    // A rest is told apart first, since its deadline stands for no moment that could be given in
    // milliseconds.
    if (deadline == kNoDeadline) {
        return kRest;
    }
    return std::chrono::duration_cast<milliseconds>(deadline.time_since_epoch()).count();
}

// A clock on which each rest lasts until the next event: time jumps to the
// event's moment and the event happens before the rest ends. A rest with no
// event left, or a deadline past `limit`, requests quitting. Every sleep's
// deadline is noted.
struct EventClock {
    struct Event {
        milliseconds at;
        std::function<void()> happen;
    };

    TimerClock::time_point now{};
    milliseconds limit{};
    std::vector<Event> events;
    std::vector<std::int64_t> deadlines;

    TimerLoopClock seam() {
        return {[this] { return now; },
                [this](TimerClock::time_point deadline) {
                    // Noted before anything else, so the sleep that ends in the quit is in the
                    // list too.
                    deadlines.push_back(millisecondsOf(deadline));
                    if (deadline == kNoDeadline && !events.empty()) {
                        now = TimerClock::time_point{} + events.front().at;
                        // Copied and removed before it happens, because the call may go on to
                        // change the game the loop will look at next, and the following rest must
                        // find the following event.
                        const Event event = events.front();
                        events.erase(events.begin());
                        event.happen();
                        return;
                    }
                    // A rest with no event left comes here too; kNoDeadline lies beyond any limit
                    // used, so it quits.
                    if (deadline > TimerClock::time_point{} + limit) {
                        requestQuit();
                        return;
                    }
                    now = deadline;
                }};
    }
};

TEST_F(TimerThread, APausedGameRestsUntilAnEventAndItsTicksResumeInPhase) {
    startPlaying(1);
    // Paused before the loop starts, so that its first sleep is already a rest.
    tap(vk::Pause);
    EventClock clock;
    clock.limit = milliseconds(3500);
    clock.events = {{milliseconds(2505), [] { tap(vk::Pause); }}};
    TickScheduler scheduler(gameTimers(), clock.now);
    std::vector<std::int64_t> falls;
    std::int32_t row = gameState.pieceRow;
    // The hook compares the row after each round and notes the clock when it changed, which gives
    // the moments of the falls.
    runTimerLoop(scheduler, clock.seam(), [&] {
        if (gameState.pieceRow != row) {
            row = gameState.pieceRow;
            falls.push_back(millisecondsOf(clock.now));
        }
    });
    ASSERT_GE(clock.deadlines.size(), 2u);
    EXPECT_EQ(clock.deadlines[0], kRest) << "the pause rests from the start";
    EXPECT_EQ(clock.deadlines[1], 2510) << "the 10 ms timer in its phase";
    EXPECT_EQ(falls, std::vector<std::int64_t>{3000})
        << "the first fall at the level's next tick, none at the event";
    // From 2510 to 3500 ms the 10 ms timer ticks 100 times, which counts 1000 ms of play; the 2505
    // ms of rest count nothing.
    EXPECT_EQ(playSession.playMilliseconds, 1000u) << "the ticks of 2510 to 3500 ms only";
}

// A hold runs no round, whatever wakes the loop meanwhile; on release the
// ticks that fell due are dropped and the timers go on in their phase.
TEST_F(TimerThread, AHeldLoopRunsNoRoundUntilReleasedAndResumesInPhase) {
    startPlaying(1);
    holdTimerLoop();
    EventClock clock;
    clock.limit = milliseconds(3500);
    // The key at 1500 ends the clock's sleep but not the hold, so the loop rests a second time;
    // the release at 2505 ends that one.
    clock.events = {{milliseconds(1500), [] { tap(vk::Left); }},
                    {milliseconds(2505), releaseTimerLoop}};
    TickScheduler scheduler(gameTimers(), clock.now);
    std::vector<std::int64_t> falls;
    int rounds = 0;
    std::int32_t row = gameState.pieceRow;
    runTimerLoop(scheduler, clock.seam(), [&] {
        ++rounds;
        if (gameState.pieceRow != row) {
            row = gameState.pieceRow;
            falls.push_back(millisecondsOf(clock.now));
        }
    });
    ASSERT_GE(clock.deadlines.size(), 3u);
    EXPECT_EQ(clock.deadlines[0], kRest) << "held from the start";
    EXPECT_EQ(clock.deadlines[1], kRest) << "a key does not end the hold's rest";
    EXPECT_EQ(clock.deadlines[2], 2510) << "the 10 ms timer in its phase";
    EXPECT_EQ(falls, std::vector<std::int64_t>{3000}) << "the first fall at the level's next tick";
    // The round at 2505 runs no tick, as the next one is due at 2510, yet the hook is called for
    // it.
    EXPECT_EQ(rounds, 1 + 100) << "one as the rest ends, then those of 2510 to 3500 ms only";
    EXPECT_EQ(playSession.playMilliseconds, 1000u);
}

TEST_F(TimerThread, ReleasingTheHoldWakesTheRestingLoop) {
    startPlaying(1);
    holdTimerLoop();
    std::promise<void> resting;
    // The loop may rest and run rounds many times, but a second set_value on a promise throws, so
    // both signals are given once.
    std::once_flag restSeen;
    TimerLoopClock clock = steadyTimerLoopClock();
    clock.sleepUntil = [&, sleep = clock.sleepUntil](TimerClock::time_point deadline) {
        if (deadline == kNoDeadline) {
            std::call_once(restSeen, [&resting] { resting.set_value(); });
        }
        sleep(deadline);
    };
    std::promise<void> ticked;
    std::once_flag tickSeen;
    TickScheduler scheduler(gameTimers(), TimerClock::now());
    std::thread loop([&] {
        runTimerLoop(scheduler, clock,
                     [&] { std::call_once(tickSeen, [&ticked] { ticked.set_value(); }); });
    });
    resting.get_future().wait();
    releaseTimerLoop();
    // The hook runs after a round and a held loop runs none, so this signal can come only after
    // the release. The time limit turns a missed wake into a failure, and the quit below still
    // lets the thread be joined.
    EXPECT_EQ(ticked.get_future().wait_for(std::chrono::seconds(20)), std::future_status::ready);
    requestQuit();
    loop.join();
}

// A watching's hold, with the live recording set aside and the loop woken
// meanwhile, is one rest of the live game: its recording plays back to the
// same game.
TEST_F(TimerThread, AHoldWokenMeanwhileIsOneRestOfTheLiveRecording) {
    beginReplayRecording();
    {
        // The new game is set up under the game lock in a block of its own, so the lock is free
        // again before the key handlers are called.
        const std::lock_guard lock(gameMutex());
        newGame();
        gameState.menuVisible = false;
    }
    // One piece dropped, so that the game is one to hand over.
    onKeyDown(vk::Space);
    onKeyUp(vk::Space);
    EventClock clock;
    clock.limit = milliseconds(5000);
    // The first event changes nothing and merely wakes the loop while it is held. At 2505 the
    // recording is resumed before the release, so it is in place when the ticks go on.
    clock.events = {{milliseconds(1500), [] {}}, {milliseconds(2505), [] {
                                                      resumeReplayRecording();
                                                      releaseTimerLoop();
                                                  }}};
    TickScheduler scheduler(gameTimers(), clock.now);
    bool held = false;
    runTimerLoop(scheduler, clock.seam(), [&] {
        // The flag makes the hold happen once. Without it the round after the release, also past
        // 1000 ms, would hold the loop again with no event left to free it.
        if (!held && clock.now >= TimerClock::time_point{} + milliseconds(1000)) {
            held = true;
            holdTimerLoop();
            suspendReplayRecording();
        }
    });
    endReplayRecording();
    std::vector<ReplayLog> logs;
    for (const Effect& effect : effects()) {
        if (const auto* recorded = std::get_if<effect::ReplayRecorded>(&effect)) {
            logs.push_back(*recorded->log);
        }
    }
    ASSERT_EQ(logs.size(), 1u);
    std::vector<ReplayEvent> rests;
    std::copy_if(logs.front().events.begin(), logs.front().events.end(), std::back_inserter(rests),
                 [](const ReplayEvent& event) { return event.kind == ReplayEventKind::rest; });
    // In slots of 10 ms the hold begins at 1000 ms, slot 100, and ends at 2505 ms, slot 250: one
    // rest of 150 slots noted at 250. The wake at 1500 must not split it in two.
    EXPECT_EQ(rests, (std::vector<ReplayEvent>{{250, ReplayEventKind::rest, 150}}));
    // Plays the log through to its end and compares the outcome, so a rest of the wrong length
    // would show as a different game.
    ReplayPlayback playback(logs.front());
    playback.runToEnd();
    EXPECT_TRUE(playback.matchesLog());
}

TEST_F(TimerThread, OnlyAnEventThatEndsThePauseEndsTheRest) {
    struct Case {
        const char* what;
        std::function<void()> event;
        bool resumes;
    };
    const Case cases[] = {
        {"Pause again", [] { tap(vk::Pause); }, true},
        {"Escape, the menu", [] { tap(vk::Escape); }, true},
        {"focus lost", onFocusLost, false},
        {"focus gained", onFocusGained, false},
        {"Tab, the panel", [] { tap(vk::Tab); }, false},
        {"M, the sound", [] { tap(vk::KeyM); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restartUnder({.paused = true});
        EventClock clock;
        clock.limit = milliseconds(2600);
        // With one event only, a case that leaves the pause standing rests again, finds nothing to
        // wait for and quits, so its second deadline is kRest.
        clock.events = {{milliseconds(2505), c.event}};
        TickScheduler scheduler(gameTimers(), clock.now);
        runTimerLoop(scheduler, clock.seam());
        ASSERT_GE(clock.deadlines.size(), 2u);
        EXPECT_EQ(clock.deadlines[0], kRest);
        EXPECT_EQ(clock.deadlines[1], c.resumes ? 2510 : kRest);
    }
}

// The deadlines of the real clock's sleeps, as the loop begins them.
class SleepLog {
  public:
    TimerLoopClock around(TimerLoopClock clock) {
        clock.sleepUntil = [this, sleep = clock.sleepUntil](TimerClock::time_point deadline) {
            {
                // Held for the note alone. Kept through the sleep, it would shut waitFor out for
                // as long as the loop rests.
                const std::lock_guard lock(mutex_);
                deadlines_.push_back(deadline);
            }
            changed_.notify_all();
            sleep(deadline);
        };
        return clock;
    }

    // Waits until the loop has begun `count` rests, or a sleep with a
    // deadline after them when `thenTicking`; false after a generous time.
    bool waitFor(std::size_t count, bool thenTicking = false) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(20), [&] {
            // Counts from the beginning at each wake. With deadlines rest, rest, 10 ms, two rests
            // then ticking is true, but one rest then ticking is false, since the timed sleep
            // follows the second.
            std::size_t rests = 0;
            for (const TimerClock::time_point deadline : deadlines_) {
                if (deadline == kNoDeadline) {
                    ++rests;
                } else if (thenTicking && rests == count) {
                    return true;
                }
            }
            return !thenTicking && rests == count;
        });
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<TimerClock::time_point> deadlines_;
};

TEST_F(TimerThread, KeyAndFocusHandlersWakeTheRestingLoop) {
    restartUnder({.paused = true});
    SleepLog sleeps;
    const TimerLoopClock clock = sleeps.around(steadyTimerLoopClock());
    TickScheduler scheduler(gameTimers(), TimerClock::now());
    std::thread loop([&scheduler, &clock] { runTimerLoop(scheduler, clock); });
    EXPECT_TRUE(sleeps.waitFor(1)) << "resting";
    // The loop must wake, find the game still paused and rest anew, which the second rest in the
    // log proves.
    onFocusLost();
    EXPECT_TRUE(sleeps.waitFor(2)) << "woken by the focus change, and resting again";
    // The focus is still lost here; play without focus keeps its timers, so ending the pause is
    // enough for a timed sleep.
    tap(vk::Pause);
    EXPECT_TRUE(sleeps.waitFor(2, true)) << "woken by the key, and ticking: the scene spins";
    requestQuit();
    loop.join();
}

TEST_F(TimerThread, RequestQuitEndsARest) {
    restartUnder({.paused = true});
    SleepLog sleeps;
    const TimerLoopClock clock = sleeps.around(steadyTimerLoopClock());
    TickScheduler scheduler(gameTimers(), TimerClock::now());
    // A future can be waited for with a time limit, which a thread's join cannot.
    std::future<void> loop =
        std::async(std::launch::async, [&scheduler, &clock] { runTimerLoop(scheduler, clock); });
    EXPECT_TRUE(sleeps.waitFor(1));
    requestQuit();
    const bool ended = loop.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    EXPECT_TRUE(ended) << "the quit ends the rest";
    if (!ended) {
        // The destructor of a future from std::async waits for its task, so a loop still resting
        // would hang the test after its failure; this wakes it to see the quit.
        wakeTimerThread();
    }
}

// Set when a thread that ran the start hook has ended.
std::atomic<bool> hookThreadEnded{false};

struct EndOfHookThread {
    // As a thread_local object's destructor this runs when its thread ends, which is how the test
    // sees the end from outside.
    ~EndOfHookThread() { hookThreadEnded = true; }
};

TEST_F(TimerThread, RunsOnAThreadOfItsOwnFromItsStartHookUntilStopped) {
    // The flag is global and stays set after a run, so a repeated test must clear it first.
    hookThreadEnded = false;
    std::promise<std::thread::id> started;
    std::future<std::thread::id> startedOn = started.get_future();
    startTimerThread([&started] {
        // Made on the thread that runs the hook, hence destroyed with that thread and not with the
        // hook's call.
        thread_local EndOfHookThread endOfThread;
        started.set_value(std::this_thread::get_id());
    });
    EXPECT_NE(startedOn.get(), std::this_thread::get_id());
    // The hook has returned its id, but the thread must go on living until it is stopped.
    EXPECT_FALSE(hookThreadEnded);
    stopTimerThread();
    EXPECT_TRUE(hookThreadEnded) << "stopping waits for the thread to end";
}

TEST_F(TimerThread, StoppingAThreadNeverStartedIsHarmless) {
    // With no thread to wait for, the call returns and still leaves the quit requested.
    stopTimerThread();
    EXPECT_TRUE(gameState.quitRequested);
}

}  // namespace
