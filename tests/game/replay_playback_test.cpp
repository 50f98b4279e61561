// Recorded games played back: the same board at every lock and the same
// result, for scripted games of every kind and for a game recorded live on
// the real timer thread; an edited or broken log shows itself.
#include "game/replay/replay_playback.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <ostream>
#include <thread>
#include <tuple>
#include <variant>
#include <vector>

#include "game/effect_sink.h"
#include "game/game_lock.h"
#include "game/keyboard.h"
#include "game/piece_lifecycle.h"
#include "game/play_session.h"
#include "game/quit_signal.h"
#include "game/random_generator.h"
#include "game/replay/live_game_aside.h"
#include "game/replay/replay_recorder.h"
#include "game/timer_thread.h"
#include "game/virtual_keys.h"
#include "game_fixture.h"
#include "lock_log.h"
#include "scripted_game.h"
#include "test_deadline.h"

namespace {

// Keeps the last recording handed over.
class LastRecording final : public EffectSink {
  public:
    // The effect gives access to the log through a pointer, so the log is copied out here and can
    // still be read once the call and its sender are done. Each later recording overwrites the one
    // before.
    void onEffect(const Effect& effect) noexcept override {
        if (const auto* replay = std::get_if<effect::ReplayRecorded>(&effect)) {
            log = *replay->log;
        }
    }

    // Empty until a recording arrives, so a game that is never handed over leaves no events here.
    ReplayLog log;
};

// The recording side of a comparison: the log, and the board after each lock as the game itself
// saw it. The boards don't come from the log, so they can be held against a playback of it.
struct Played {
    ReplayLog log;
    std::vector<LockedBoard> boards;
};

// The lock log is created before the script runs, because its boards are read as soon as the
// script returns. The returned values own their data and stay valid after the lock log is gone.
Played recordScript(const GameScript& script) {
    LockLog locks;
    ReplayLog log = playScriptedGame(script);
    return {std::move(log), locks.boards()};
}

// The playback side of a comparison. `fault` starts as none but `matches` starts as false, so a
// value nobody filled in can't pass for a good playback.
struct PlayedBack {
    ReplayResult reached;
    ReplayFault fault = ReplayFault::none;
    bool matches = false;
    std::vector<LockedBoard> boards;
};

// Plays the whole log under a lock log of its own. The results are copied out after runToEnd and
// before the playback is destroyed, so callers never touch the playback itself. A fault is
// returned as data, which lets the tests for broken logs use the same path as those for good ones.
PlayedBack playBack(const ReplayLog& log) {
    LockLog locks;
    ReplayPlayback playback(log);
    playback.runToEnd();
    return {playback.reached(), playback.fault(), playback.matchesLog(), locks.boards()};
}

// Counts by kind alone, whatever the tick or value of the event.
std::size_t countOf(const ReplayLog& log, ReplayEventKind kind) {
    return static_cast<std::size_t>(
        std::count_if(log.events.begin(), log.events.end(),
                      [kind](const ReplayEvent& event) { return event.kind == kind; }));
}

// Kind and value must both match. The default of 0 suits events that carry no value, such as
// focusLost; a keyDown asked for without a value would look for key code 0, not for just any key.
bool hasEvent(const ReplayLog& log, ReplayEventKind kind, std::int32_t value = 0) {
    return std::any_of(log.events.begin(), log.events.end(), [&](const ReplayEvent& event) {
        return event.kind == kind && event.value == value;
    });
}

class ReplayPlaybackTest : public ::testing::Test {
  protected:
    // The effect sink and the seed source are shared by the whole process and outlast a test. Some
    // tests install a sink that is a local variable, so it must not stay registered for the next
    // one.
    void TearDown() override {
        setEffectSink(nullptr);
        setSeedSourceForTesting(nullptr);
    }

  private:
    // A member of the fixture, so it covers the test body and TearDown as well.
    TestDeadline deadline_{kTestDeadline};
};

// Compares each lock's row count with the one before it, and only a step of exactly 4 counts. Rows
// of 3, 3, 7 give true, since 7 is 3 + 4; rows of 3, 5, 7 give false, although four rows went in
// total. The loop starts at 1, so an empty list or a single board gives false.
bool clearedFourAtOnce(const std::vector<LockedBoard>& boards) {
    for (std::size_t lock = 1; lock < boards.size(); ++lock) {
        if (boards[lock].rows == boards[lock - 1].rows + 4) {
            return true;
        }
    }
    return false;
}

// One row of the parameterized test: a script, proof that it did what it is there for, and whether
// it clears four rows in one lock.
struct ScriptCase {
    const char* name;
    GameScript script;
    // What the recording must show for the script to have done its part.
    std::function<bool(const ReplayLog&)> shows;
    // Compared for equality, so a script that clears four rows without saying so here fails just
    // like one that promises it and doesn't.
    bool fourAtOnce = false;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const ScriptCase& tested, std::ostream* out) {
    *out << tested.name;
}

// Takes the teardown and the deadline from the fixture and adds only the parameter.
class ScriptedReplay : public ReplayPlaybackTest,
                       public ::testing::WithParamInterface<ScriptCase> {};

// The recording is checked first: enough locks, and the script's special event present. Without
// that, a script that quietly did nothing would still play back the same and pass. The playback is
// then compared by fault, result and board.
TEST_P(ScriptedReplay, PlaysBackToTheSameBoardAtEveryLockAndTheSameResult) {
    const Played played = recordScript(GetParam().script);
    ASSERT_GT(played.boards.size(), 5u) << "the player placed pieces";
    EXPECT_TRUE(GetParam().shows(played.log));
    EXPECT_EQ(clearedFourAtOnce(played.boards), GetParam().fourAtOnce);
    const PlayedBack back = playBack(played.log);
    EXPECT_EQ(back.fault, ReplayFault::none);
    EXPECT_EQ(back.reached, played.log.result);
    EXPECT_TRUE(back.matches);
    // Has to stop the test on a mismatch, because the loop below indexes both lists by the same
    // number.
    ASSERT_EQ(back.boards.size(), played.boards.size());
    for (std::size_t lock = 0; lock < back.boards.size(); ++lock) {
        // Stops at the first lock that differs, since later boards build on it and would only
        // repeat the failure.
        ASSERT_EQ(back.boards[lock], played.boards[lock]) << "at lock " << lock;
    }
}

// Sets the length only and leaves the other fields at GameScript's defaults. A tick is 10 ms of
// play, so 3000 ticks are 30 seconds and 60000 are ten minutes.
GameScript classicFor(std::uint64_t ticks) {
    GameScript script;
    script.ticks = ticks;
    return script;
}

// Works on its own copy of the script and returns it, so a changed script can be written inline in
// the table below.
GameScript with(GameScript script, const std::function<void(GameScript&)>& change) {
    change(script);
    return script;
}

// The last argument turns each case's name into part of the test name. GoogleTest needs these to
// be unique and made of letters, digits or underscores, so a new case needs a name of that form.
INSTANTIATE_TEST_SUITE_P(
    EveryKindOfGame, ScriptedReplay,
    ::testing::Values(
        ScriptCase{"Classic", classicFor(3000),
                   [](const ReplayLog& log) {
                       // The end tick equals the script's length, so the game was left when the
                       // script ran out and not earlier by a game over.
                       return log.start.mode == GameMode::Classic && !log.start.menuVisible &&
                              log.result.end == ReplayEnd::left && log.result.tick == 3000;
                   }},
        ScriptCase{"Challenge",
                   with(classicFor(3000), [](GameScript& s) { s.mode = GameMode::Challenge; }),
                   [](const ReplayLog& log) {
                       return log.start.mode == GameMode::Challenge &&
                              log.result.mode == GameMode::Challenge;
                   }},
        ScriptCase{"PauseRest",
                   with(classicFor(2500),
                        [](GameScript& s) {
                            s.pause = TickSpan{700, 1300};
                        }),
                   [](const ReplayLog& log) {
                       // Had all 2500 ticks been played, the result would show 25000 ms. Staying
                       // below 20000 proves that more than 500 ticks of the pause were kept out of
                       // the playing time, and the whole pause is a single rest event.
                       return countOf(log, ReplayEventKind::rest) == 1 &&
                              log.result.playMilliseconds < 2000 * 10;
                   }},
        ScriptCase{"EndedInThePause",
                   with(classicFor(2000),
                        [](GameScript& s) {
                            s.pause = TickSpan{1000, 5000};
                        }),
                   [](const ReplayLog& log) {
                       // The pause reaches past the script's 2000 ticks, so the rest has to be the
                       // last event, and the game still ends at tick 2000, not where the pause
                       // would have ended.
                       return log.events.back().kind == ReplayEventKind::rest &&
                              log.result.tick == 2000;
                   }},
        ScriptCase{
            "LateRounds",
            with(classicFor(2500),
                 [](GameScript& s) {
                     // Five ticks are listed but four late rounds are expected, so the count isn't
                     // one event for each number here. 150 and 151 are direct neighbours, while
                     // the others lie far apart.
                     s.lateRounds = {150, 151, 400, 977, 1999};
                 }),
            [](const ReplayLog& log) { return countOf(log, ReplayEventKind::lateRound) == 4; }},
        ScriptCase{"FocusLoss",
                   with(classicFor(2500),
                        [](GameScript& s) {
                            s.focusLoss = TickSpan{555, 901};
                        }),
                   [](const ReplayLog& log) {
                       return hasEvent(log, ReplayEventKind::focusLost) &&
                              hasEvent(log, ReplayEventKind::focusGained);
                   }},
        ScriptCase{"MenuWithHelpHighlighted",
                   with(classicFor(2500),
                        [](GameScript& s) {
                            s.menu = TickSpan{600, 1500};
                        }),
                   [](const ReplayLog& log) {
                       // Both keys must be in the log: the menu is worked by ordinary key events,
                       // which the playback has to feed in again.
                       return hasEvent(log, ReplayEventKind::keyDown, vk::Escape) &&
                              hasEvent(log, ReplayEventKind::keyDown, vk::Down);
                   }},
        ScriptCase{"LeftForANewGame",
                   with(classicFor(2000), [](GameScript& s) { s.leaveForNewGame = true; }),
                   [](const ReplayLog& log) {
                       // The Return that starts the next game must not be in the log of the game
                       // it leaves. The check for a non-empty log keeps this from passing merely
                       // because nothing was recorded.
                       return log.result.end == ReplayEnd::left && !log.events.empty() &&
                              !hasEvent(log, ReplayEventKind::keyDown, vk::Return);
                   }},
        ScriptCase{"GameOver",
                   with(classicFor(60000),
                        [](GameScript& s) {
                            // The 60000 ticks are only an upper limit here: the game over has to
                            // come before the script runs out, or the result would say left.
                            s.careless = true;
                            s.startingLevel = 4;
                        }),
                   [](const ReplayLog& log) { return log.result.end == ReplayEnd::gameOver; }},
        ScriptCase{"FourRowsAtOnce",
                   with(classicFor(12000),
                        [](GameScript& s) {
                            // The seed decides the order of the pieces, and with it whether four
                            // rows can be built up within 12000 ticks. Another seed may need
                            // another length.
                            s.buildForFourRows = true;
                            s.seed = 2;
                        }),
                   [](const ReplayLog& log) { return log.result.end == ReplayEnd::left; }, true},
        ScriptCase{"TenMinutesAtAboutAPieceASecondToLevelSeven", classicFor(60000),
                   [](const ReplayLog& log) {
                       // Ten minutes are 600 seconds, and the bounds allow 451 to 899 pieces, or
                       // roughly 0.75 to 1.5 a second.
                       return log.result.tick == 60000 && log.result.level == 7 &&
                              log.result.pieces > 450 && log.result.pieces < 900;
                   }}),
    [](const ::testing::TestParamInfo<ScriptCase>& tested) { return tested.param.name; });

// The ticks passed to advanceTo count from the start of the game, not from the last call. The
// three targets cover the first tick, a long stretch and a single step right after it; 701 of 2500
// ticks leaves the playback unfinished.
TEST_F(ReplayPlaybackTest, AdvancesToTheTickAskedForAndNoFurther) {
    const Played played = recordScript(classicFor(2500));
    ReplayPlayback playback(played.log);
    for (const std::uint64_t tick : {std::uint64_t{1}, std::uint64_t{700}, std::uint64_t{701}}) {
        playback.advanceTo(tick);
        EXPECT_EQ(playback.tick(), tick);
    }
    EXPECT_FALSE(playback.finished());
}

// A log with a pause and late rounds is the hard case for small steps, as a step can end in the
// middle of a rest or right beside a late round.
TEST_F(ReplayPlaybackTest, PacedTickByTickItReachesWhatItReachesAtOnce) {
    const Played played = recordScript(with(classicFor(2500), [](GameScript& s) {
        s.pause = TickSpan{300, 700};
        s.lateRounds = {100, 1000};
    }));
    LockLog locks;
    ReplayPlayback playback(played.log);
    std::uint64_t steps = 0;
    while (!playback.finished()) {
        // Steps of 7 don't divide 2500 evenly, so the last one asks for a tick beyond the end.
        playback.advanceTo(playback.tick() + 7);
        ++steps;
        // About 358 steps of 7 cover 2500 ticks, so 1000 is ample, and a playback that stops
        // advancing fails here and doesn't loop forever.
        ASSERT_LT(steps, 1000u) << "a paced playback ends";
    }
    EXPECT_TRUE(playback.matchesLog());
    EXPECT_EQ(locks.boards(), played.boards);
}

// Plays up to eight pieces with the timer loop on its own thread and returns the log and the
// boards. The caller has to set up the game state, the seed and the starting level first. The sink
// is in place before recording begins, and recording begins before newGame, so the game is
// recorded from its start.
Played recordLive() {
    LockLog locks;
    LastRecording keeper;
    setEffectSink(&keeper);
    beginReplayRecording();
    {
        // Held only for this block and released before the thread starts.
        const std::lock_guard lock(gameMutex());
        newGame();
        gameState.menuVisible = false;
    }
    // The scheduler is built on the new thread, so its start time is taken right before the loop
    // runs and doesn't include the time needed to start the thread.
    std::thread loop([] {
        TickScheduler scheduler(gameTimers(), TimerClock::now());
        runTimerLoop(scheduler, steadyTimerLoopClock());
    });
    // Every other piece dropped at once, the others left to fall and lock
    // on the timer thread.
    for (int piece = 0; piece < 8 && !snapshotPlay().session.gameEnded; ++piece) {
        // Read before any key of this piece goes in. The drop may lock the piece before the wait
        // below begins, and a count taken later would then wait for one lock too many.
        const std::size_t locked = locks.boards().size();
        // Pieces 0 to 7 shift by 0, 1, 2, 3, 4, 0, 1 and 2 columns, even ones to the left and odd
        // ones to the right, which spreads them over the board and puts off a game over.
        for (int shift = 0; shift < piece % 5; ++shift) {
            onKeyDown(piece % 2 == 0 ? vk::Left : vk::Right);
            onKeyUp(piece % 2 == 0 ? vk::Left : vk::Right);
        }
        onKeyDown(vk::Up);
        onKeyUp(vk::Up);
        if (piece % 2 == 0) {
            onKeyDown(vk::Space);
            onKeyUp(vk::Space);
        }
        // Once the game has ended no further lock will come, so the wait is skipped.
        if (!snapshotPlay().session.gameEnded) {
            EXPECT_TRUE(locks.waitBeyond(locked)) << "piece " << piece;
        }
    }
    // The order matters: the quit request lets the loop return, and the join makes sure the timer
    // thread adds nothing more. Only then is the recording ended and the sink removed, while
    // `keeper` still exists. After the join, the log and the boards can be read without a lock.
    requestQuit();
    loop.join();
    endReplayRecording();
    setEffectSink(nullptr);
    return {keeper.log, locks.boards()};
}

// Real time decides on which ticks the inputs and falls land, so those vary from run to run. What
// is tested is that the playback agrees with whatever was recorded.
TEST_F(ReplayPlaybackTest, AGameRecordedLiveOnTheTimerThreadPlaysBackTheSame) {
    {
        // The game state is global and may hold what an earlier test left, so it is built anew
        // under the lock that guards it.
        const std::lock_guard lock(gameMutex());
        gameState = GameState{};
        playSession = PlaySession{};
        initGameState();
    }
    setSeedSourceForTesting([] { return 77u; });
    setStartingLevel(7);
    const Played played = recordLive();
    // The starting level outlasts the test, so it is put back before the first assertion that
    // could return early.
    setStartingLevel(kFirstStartingLevel);
    // Up to eight pieces are played, but an early game over may cut that short; four locks are
    // enough to compare.
    ASSERT_GE(played.boards.size(), 4u);
    EXPECT_EQ(played.log.start.seed, 77u);
    EXPECT_EQ(played.log.start.level, 7);
    const PlayedBack back = playBack(played.log);
    EXPECT_EQ(back.fault, ReplayFault::none);
    EXPECT_TRUE(back.matches);
    EXPECT_EQ(back.boards, played.boards);
}

// Left goes down before recording begins, so no event in the log can tell of it. The playback can
// know of it only through the held keys kept in the log's start.
TEST_F(ReplayPlaybackTest, AKeyHeldAcrossTheStartActsInThePlaybackToo) {
    {
        const std::lock_guard lock(gameMutex());
        gameState = GameState{};
        playSession = PlaySession{};
        initGameState();
    }
    setSeedSourceForTesting([] { return 5u; });
    ReplayLog recorded;
    std::vector<LockedBoard> boards;
    {
        // This scope ends the live lock log before playBack creates its own, so the two never
        // exist at once.
        LockLog locks;
        LastRecording keeper;
        setEffectSink(&keeper);
        onKeyDown(vk::Left);
        beginReplayRecording();
        onKeyDown(vk::Return);  // Classic, with Left still held
        onKeyUp(vk::Return);
        onKeyDown(vk::Up);  // turns, and the held Left shifts
        onKeyUp(vk::Up);
        // The drop gives the one lock the test needs. Space is still down when the recording ends,
        // so its release is not in the log.
        onKeyDown(vk::Space);
        endReplayRecording();
        setEffectSink(nullptr);
        recorded = keeper.log;
        boards = locks.boards();
    }
    // Return comes first although Left was pressed first, so the list doesn't follow the order of
    // pressing. Return is in it because it was down when it started the game.
    ASSERT_EQ(recorded.start.heldKeys, (std::vector<int>{vk::Return, vk::Left}));
    ASSERT_EQ(boards.size(), 1u);
    const PlayedBack back = playBack(recorded);
    EXPECT_TRUE(back.matches);
    EXPECT_EQ(back.boards, boards);
}

// Ties the fields into a tuple so that two sessions can be compared with ==. A field that isn't
// listed here takes no part in the comparison.
auto sessionFieldsOf(const PlaySession& s) {
    return std::make_tuple(s.paused, s.panelVisible, s.classicView, s.gameNumber, s.piecesPlaced,
                           s.playMilliseconds, s.gameEnded, s.resultCardShown, s.shellScreen);
}

// Counts the recordings handed over and keeps the last.
class Recordings final : public EffectSink {
  public:
    // The count shows that nothing was handed over, which an empty `last` alone could not tell
    // from an empty recording.
    void onEffect(const Effect& effect) noexcept override {
        if (const auto* replay = std::get_if<effect::ReplayRecorded>(&effect)) {
            ++count;
            last = *replay->log;
        }
    }

    int count = 0;
    ReplayLog last;
};

// Drops ticks and values and keeps the order, for live games where only the sequence of events
// matters.
std::vector<ReplayEventKind> kindsOf(const ReplayLog& log) {
    std::vector<ReplayEventKind> kinds;
    for (const ReplayEvent& event : log.events) {
        kinds.push_back(event.kind);
    }
    return kinds;
}

// A game watched between two inputs of the live one: the live game comes
// back whole, and its one recording holds the inputs of both sides.
TEST_F(ReplayPlaybackTest, APlaybackSetsTheLiveRecordingAsideAndTheLiveGameComesBack) {
    // Recorded before the sink and the seed below are installed, so this game isn't counted and
    // doesn't use seed 11.
    const Played watched =
        recordScript(with(classicFor(1500), [](GameScript& s) { s.careless = true; }));
    Recordings recordings;
    setEffectSink(&recordings);
    setSeedSourceForTesting([] { return 11u; });
    beginReplayRecording();
    {
        const std::lock_guard lock(gameMutex());
        newGame();
        gameState.menuVisible = false;
    }
    onKeyDown(vk::Left);
    onKeyUp(vk::Left);
    const PlaySnapshot before = snapshotPlay();
    // Playing a game draws pieces, so the generator's state has to come back too, or the live game
    // would go on with other pieces.
    const std::uint64_t randomBefore = randomState();
    {
        // Set aside before the playback is built. The inner scope then destroys the playback
        // before restore() runs, so it can't disturb the live game once that is back.
        const LiveGameAside aside;
        {
            ReplayPlayback playback(watched.log);
            playback.runToEnd();
            EXPECT_TRUE(playback.matchesLog());
        }
        aside.restore();
    }
    const PlaySnapshot after = snapshotPlay();
    EXPECT_TRUE(fieldsOf(after.game) == fieldsOf(before.game));
    EXPECT_TRUE(sessionFieldsOf(after.session) == sessionFieldsOf(before.session));
    EXPECT_EQ(randomState(), randomBefore);
    EXPECT_EQ(recordings.count, 0) << "nothing recorded while watching";
    onKeyDown(vk::Space);
    onKeyUp(vk::Space);
    endReplayRecording();
    setEffectSink(nullptr);
    EXPECT_EQ(recordings.count, 1);
    // The first pair is Left from before the watching, the rest is Space from after it. The lock
    // stands between Space down and Space up because the drop locks the piece while the key press
    // is still being handled.
    EXPECT_EQ(kindsOf(recordings.last),
              (std::vector<ReplayEventKind>{ReplayEventKind::keyDown, ReplayEventKind::keyUp,
                                            ReplayEventKind::keyDown, ReplayEventKind::lock,
                                            ReplayEventKind::keyUp}));
    // Seed 11 shows that this recording belongs to the live game and not to the watched one.
    EXPECT_EQ(recordings.last.start.seed, 11u);
}

// Shows that the comparison is exact to the tick. The focus loss suits this, since a shift of one
// tick changes the playing time by a known amount.
TEST_F(ReplayPlaybackTest, AnInputMovedByOneTickPlaysBackToAnotherResult) {
    const Played played = recordScript(with(classicFor(2000), [](GameScript& s) {
        s.focusLoss = TickSpan{500, 800};
    }));
    ReplayLog edited = played.log;
    const auto lost = std::find_if(
        edited.events.begin(), edited.events.end(),
        [](const ReplayEvent& event) { return event.kind == ReplayEventKind::focusLost; });
    ASSERT_NE(lost, edited.events.end());
    // The next event must lie on a later tick, so that the moved one can at most share its tick. A
    // focus loss at 500 followed by an event at 501 still leaves the log in order; two events on
    // 500 would not, and the playback would stop for another reason.
    ASSERT_TRUE(std::next(lost) == edited.events.end() || std::next(lost)->tick > lost->tick);
    ++lost->tick;
    const PlayedBack back = playBack(edited);
    EXPECT_FALSE(back.matches);
    EXPECT_EQ(back.reached.playMilliseconds, played.log.result.playMilliseconds + 10)
        << "one more tick played before the focus went";
}

// One way to spoil a good log, and the fault the playback has to name for it.
struct BrokenLog {
    const char* what;
    std::function<void(ReplayLog&)> breakIt;
    ReplayFault fault;
};

// Saves the table below from spelling out a whole key event.
ReplayEvent keyDownAt(std::uint64_t tick, int key) {
    return {tick, ReplayEventKind::keyDown, key};
}

// Each case makes a single change to a sound recording, so the fault named can be traced to that
// change.
TEST_F(ReplayPlaybackTest, ALogNoRecordingHoldsStopsWithAFaultNeverAHang) {
    const ReplayLog recorded = recordScript(classicFor(1500)).log;
    const std::uint64_t end = recorded.result.tick;
    // The cases use places up to 30 in the event list, so the 1500-tick script has to record more
    // than 30 events. A shorter script would make the inserts and reads run past the end.
    const BrokenLog cases[] = {
        {"an input after the end",
         [end](ReplayLog& log) { log.events.push_back(keyDownAt(end + 1, vk::Left)); },
         ReplayFault::eventPastEnd},
        {"a late round after the end",
         [end](ReplayLog& log) {
             log.events.push_back({end + 3, ReplayEventKind::lateRound, 2});
         },
         ReplayFault::eventPastEnd},
        {"a tick that goes down",
         [](ReplayLog& log) { log.events.insert(log.events.begin() + 20, keyDownAt(1, vk::Left)); },
         ReplayFault::eventOutOfOrder},
        {"a rest that ends before it began",
         [](ReplayLog& log) {
             // The value of a rest is the tick it ends on. It begins with the twentieth event,
             // well after tick 5, so this one would run backwards.
             log.events.insert(log.events.begin() + 20,
                               {log.events[19].tick, ReplayEventKind::rest, 5});
         },
         ReplayFault::eventOutOfOrder},
        {"a late round that came on time",
         [](ReplayLog& log) {
             // The value of a late round says how late it came, and 0 would mean it wasn't late at
             // all.
             log.events.insert(log.events.begin() + 20,
                               {log.events[19].tick + 1, ReplayEventKind::lateRound, 0});
         },
         ReplayFault::valueUnknown},
        {"a key code above 255", [](ReplayLog& log) { log.events[10].value = 300; },
         ReplayFault::valueUnknown},
        {"an unknown screen",
         [](ReplayLog& log) {
             // It takes the tick of the event it is put before, so the order stays right and only
             // the screen number 7 can be at fault.
             log.events.insert(log.events.begin() + 10,
                               {log.events[10].tick, ReplayEventKind::screen, 7});
         },
         ReplayFault::valueUnknown},
        {"a starting level of 9", [](ReplayLog& log) { log.start.level = 9; },
         ReplayFault::valueUnknown},
        {"a phase beyond the timers' period",
         [](ReplayLog& log) { log.start.timerPhase = kTimerPeriodTicks; },
         ReplayFault::valueUnknown},
        {"a held key code of 256", [](ReplayLog& log) { log.start.heldKeys = {256}; },
         ReplayFault::valueUnknown},
        {"an end beyond the longest game",
         [](ReplayLog& log) { log.result.tick = kLongestReplayTicks + 1; }, ReplayFault::tooLong},
        {"an input that starts a new game",
         [](ReplayLog& log) {
             // Read before the insert, which moves the events. Both keys share this tick and act
             // in list order: Escape brings up the menu and Return picks from it, which leaves the
             // recorded game.
             const std::uint64_t tick = log.events[30].tick;
             log.events.insert(log.events.begin() + 30,
                               {keyDownAt(tick, vk::Escape), keyDownAt(tick, vk::Return)});
         },
         ReplayFault::gameLeft},
    };
    for (const BrokenLog& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so that no change carries over to the next.
        ReplayLog log = recorded;
        c.breakIt(log);
        const PlayedBack back = playBack(log);
        EXPECT_EQ(back.fault, c.fault);
        EXPECT_FALSE(back.matches);
    }
}

// The event at `at` moved to `tick`, after the events of that tick.
void moveEvent(std::vector<ReplayEvent>& events, std::size_t at, std::uint64_t tick) {
    // The event is copied before the erase, which shifts the later ones. The new place is searched
    // for after the erase, so the event can't be compared with itself. With ticks 4, 6, 6, 9,
    // moving the 4 to 6 puts it behind both sixes. The list must be sorted by tick.
    ReplayEvent moved = events[at];
    moved.tick = tick;
    events.erase(events.begin() + static_cast<std::ptrdiff_t>(at));
    const auto after = std::upper_bound(
        events.begin(), events.end(), tick,
        [](std::uint64_t value, const ReplayEvent& event) { return value < event.tick; });
    events.insert(after, moved);
}

// One change to a recorded lock. `edit` gets the event list and the place of the lock in it.
struct EditedLock {
    const char* what;
    std::function<void(std::vector<ReplayEvent>&, std::size_t)> edit;
    ReplayFault fault;
    // Where the playback stops, from the recorded lock's tick.
    int stopsAfter;
};

// A lock in the log is a check and not an input: the playback makes its own locks and compares
// each with the log. So an edit changes nothing in the play itself, only where the two stop
// agreeing.
TEST_F(ReplayPlaybackTest, AnEditedLockStopsThePlaybackAtThatLock) {
    const ReplayLog recorded = recordScript(classicFor(1500)).log;
    std::vector<std::size_t> locks;
    for (std::size_t i = 0; i < recorded.events.size(); ++i) {
        if (recorded.events[i].kind == ReplayEventKind::lock) {
            locks.push_back(i);
        }
    }
    ASSERT_GT(locks.size(), 5u);
    // The third lock has two good ones before it, which shows that the playback goes on until the
    // edited one.
    const std::size_t third = locks[2];
    const ReplayEvent& lock = recorded.events[third];
    // Keeps the third lock more than one tick after the second, so that moving it a tick earlier
    // can't put it on the second one's tick. With the second at 100, the third must be at 102 or
    // later.
    ASSERT_LT(recorded.events[locks[1]].tick + 1, lock.tick);
    const EditedLock cases[] = {
        {"another board",
         [](std::vector<ReplayEvent>& events, std::size_t at) { events[at].value ^= 1; },
         ReplayFault::boardDiffers, 0},
        {"a tick later",
         [](std::vector<ReplayEvent>& events, std::size_t at) {
             moveEvent(events, at, events[at].tick + 1);
         },
         ReplayFault::lockElsewhere, 0},
        {"a tick earlier",
         [](std::vector<ReplayEvent>& events, std::size_t at) {
             moveEvent(events, at, events[at].tick - 1);
         },
         ReplayFault::lockElsewhere, -1},
        {"left out",
         [](std::vector<ReplayEvent>& events, std::size_t at) {
             events.erase(events.begin() + static_cast<std::ptrdiff_t>(at));
         },
         ReplayFault::lockElsewhere, 0},
        {"twice",
         [](std::vector<ReplayEvent>& events, std::size_t at) {
             events.insert(events.begin() + static_cast<std::ptrdiff_t>(at), events[at]);
         },
         ReplayFault::lockElsewhere, 0},
    };
    for (const EditedLock& c : cases) {
        SCOPED_TRACE(c.what);
        ReplayLog log = recorded;
        c.edit(log.events, third);
        const PlayedBack back = playBack(log);
        EXPECT_EQ(back.fault, c.fault);
        // An offset of -1 becomes the largest 64-bit value, and the unsigned sum wraps round to
        // one less: a lock at 300 gives 299.
        EXPECT_EQ(back.reached.tick, lock.tick + static_cast<std::uint64_t>(c.stopsAfter));
        // A lock expected a tick too early stops the playback before the third piece locks, so
        // only two boards are seen. In the other cases the third piece does lock before the
        // mismatch is found.
        EXPECT_EQ(back.boards.size(), c.stopsAfter < 0 ? 2u : 3u) << "locks played";
    }
}

// A wrong end is not a fault. The playback reports the result it reached, and only the comparison
// with the log fails.
TEST_F(ReplayPlaybackTest, AnEndThatDiffersFromThePlayShowsInTheResultReached) {
    const ReplayLog over =
        recordScript(with(classicFor(60000), [](GameScript& s) { s.careless = true; })).log;
    ASSERT_EQ(over.result.end, ReplayEnd::gameOver);
    ReplayLog later = over;
    // The events still lead to the game over at its old tick, so the play ends 500 ticks before
    // the log says, and the result reached is the unedited one.
    later.result.tick += 500;
    PlayedBack back = playBack(later);
    EXPECT_FALSE(back.matches) << "the game over came before the recorded end";
    EXPECT_EQ(back.reached, over.result);

    ReplayLog neverOver = recordScript(classicFor(1500)).log;
    // The reverse case: the log claims a game over that the inputs never bring about, so the
    // playback runs to the recorded end and finds the game merely left.
    neverOver.result.end = ReplayEnd::gameOver;
    back = playBack(neverOver);
    EXPECT_FALSE(back.matches);
    EXPECT_EQ(back.reached.end, ReplayEnd::left);
    EXPECT_EQ(back.fault, ReplayFault::none);
}

}  // namespace
