// Watching a replay in the running program, on the fake platform port with
// the main loop pacing the playback on the fake clock: the replay plays to
// its stored end with the board of every lock, at the speed its keys chose,
// and Escape gives back the live game as it was, its recording going on and
// no records written. The records screen's chosen entry and Enter.
#include "shell/program/replay_watch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/game_lock.h"
#include "game/game_state.h"
#include "game/piece_lifecycle.h"
#include "game/play_session.h"
#include "game/random_generator.h"
#include "game/replay/replay_recorder.h"
#include "game/virtual_keys.h"
#include "lock_log.h"
#include "scoped_environment.h"
#include "scratch_dir.h"
#include "scripted_game.h"
#include "shell/frame/frame_dirty.h"
#include "shell/platform/fake/fake_platform.h"
#include "shell/program/game_effects.h"
#include "shell/program/main_loop.h"
#include "shell/program/overlay_screens.h"
#include "shell/program/player_facts.h"
#include "shell/program/player_notices.h"
#include "shell/program/records_on_screen.h"
#include "shell/program/records_writer.h"
#include "shell/replay/replay_folder.h"
#include "shell/replay/replay_text.h"
#include "shell/texts/interface_texts.h"
#include "shell/texts/utf16_from_utf8.h"
#include "test_deadline.h"

namespace {

using platform::Event;
using platform::EventType;

// The key goes into the event's last field given here; the two zeros before it stay unused by
// these tests.
Event keyDown(int virtualKey) {
    return Event{EventType::KeyDown, 0, 0, virtualKey};
}

// Events that reach nothing while watching: a key let go.
std::vector<Event> idleEvents(std::size_t count) {
    // Each event gives the main loop one more thing to take, so a long run of them keeps it
    // turning while the playback advances.
    return std::vector<Event>(count, Event{EventType::KeyUp, 0, 0, 'A'});
}

// Takes the first list by value, so a chain of three or four lists is gathered in one vector and
// the named ones stay unchanged.
std::vector<Event> operator+(std::vector<Event> first, const std::vector<Event>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// What a watching is checked against: the log to play back and the boards seen when that game was
// first played.
struct Recorded {
    ReplayLog log;
    std::vector<LockedBoard> boards;
};

// A short game that ends in a game over.
Recorded carelessGame() {
    GameScript script;
    // At 10000 microseconds a tick, 3000 ticks are 30 seconds of play at 1x. The game must be over
    // within them; the first test asserts that it is.
    script.ticks = 3000;
    script.careless = true;
    // Made before the game is played, because its boards are asked for once the game has run.
    LockLog locks;
    ReplayLog log = playScriptedGame(script);
    return {std::move(log), locks.boards()};
}

// Every field of the live game that the watching must give back.
auto liveFields(const PlaySnapshot& s) {
    const GameState& g = s.game;
    const PlaySession& p = s.session;
    return std::make_tuple(
        g.board, g.currentShape, g.nextPiece, g.pieceColumn, g.pieceRow, g.previewCells,
        g.linesCleared, g.level, g.levelLamps, g.menuVisible, g.menuSelection, g.menuBlink,
        g.helpVisible, g.challengeMode, g.stackVisible, g.unfocused, g.soundOn, g.sceneSpin,
        g.helpColour, g.helpAngles, g.helpTargets, g.helpShape, g.keyState, p.paused,
        p.panelVisible, p.classicView, p.gameNumber, p.piecesPlaced, p.playMilliseconds,
        p.gameEnded, p.resultCardShown, p.shellScreen, randomState());
}

// What the watching looked like when its end was first seen.
struct SeenEnd {
    // All three are taken at the same wait of the loop, the overlay being worked out from the very
    // snapshot kept here, so the tests can compare them with each other.
    ReplayWatchView view;
    PlaySnapshot play;
    PlayOverlay overlay;
};

// Sets up two games: the recorded one that is watched, and a live one, paused behind the records
// screen, that the watching must not disturb. Tests either drive windowProc by hand, where the
// playback is not run by the loop, or let watchToTheEnd run the main loop on the fake clock.
class ReplayWatch : public ::testing::Test {
  protected:
    void SetUp() override {
        // Played first: a scripted game sets the globals for its run.
        recorded_ = carelessGame();
        fake_platform::reset();
        // Notices, open screens and shown records are shared by the whole program, so what an
        // earlier test left there is cleared first.
        playerNotices().clear();
        closeScreens();
        setRecordsShown({});
        // A fixed seed gives the live game the same pieces in each run.
        setSeedSourceForTesting([] { return 7u; });
        {
            // The mutex is held only for the direct writes to the globals and is free again before
            // newGame and the key events below.
            const std::lock_guard lock(gameMutex());
            gameState = GameState{};
            playSession = PlaySession{};
            initGameState();
        }
        // The live game: recorded, played a little, the records screen open
        // over its pause.
        beginReplayRecording();
        newGame();
        {
            const std::lock_guard lock(gameMutex());
            // The menu is closed by hand and not with Enter, so no key press for it stands in the
            // recording, whose events one test compares in full.
            gameState.menuVisible = false;
        }
        // These keys are the start of the live recording: Left, Space and Pause, each pressed and
        // let go.
        windowProc(keyDown(vk::Left));
        windowProc(Event{EventType::KeyUp, 0, 0, vk::Left});
        windowProc(keyDown(vk::Space));
        windowProc(Event{EventType::KeyUp, 0, 0, vk::Space});
        windowProc(keyDown(vk::Pause));
        windowProc(Event{EventType::KeyUp, 0, 0, vk::Pause});
        // Opens the records screen; the recording keeps this as a screen event with value 1, not
        // as a key.
        windowProc(keyDown(vk::KeyR));
        // Connected after the opening keys; from here the callbacks of records_ count what would
        // be stored.
        connectGameEffects(records_);
        windowFrame().exposed();
    }

    // Runs whether or not the test has already ended the watching or the recording. The effects
    // are disconnected here because records_ is destroyed with the fixture, after TearDown.
    void TearDown() override {
        stopWatching();
        disconnectGameEffects();
        endReplayRecording();
        setSeedSourceForTesting(nullptr);
    }

    // Runs the main loop over the events while a replay is watched; once its
    // end is seen, a key that has no other use there ends the watching.
    std::optional<SeenEnd> watchToTheEnd(const std::vector<Event>& events) {
        std::optional<SeenEnd> seen;
        // Looks at the playback at each wait of the loop, from inside it, since by the time
        // runMainLoop returns the watching is already over and its view gone.
        fake_platform::runWhileWaiting([this, &seen] {
            const std::optional<ReplayWatchView> view = replayWatchView();
            if (view && !view->ended) {
                samples_.push_back({platform::nowMicroseconds(), view->tick});
            }
            // Once the end has been seen nothing more is done, so the first view of the end is the
            // one kept and Space is queued a single time.
            if (seen || !view || !view->ended) {
                return;
            }
            const PlaySnapshot play = snapshotPlay();
            seen = SeenEnd{*view, play, overlayOf(play)};
            fake_platform::queueEvents({keyDown(vk::Space)});
        });
        fake_platform::queueEvents(events);
        runMainLoop(records_);
        // The callback above refers to the local seen, so it is replaced before this function
        // returns. The result is empty if the end was never reached.
        fake_platform::runWhileWaiting([] {});
        return seen;
    }

    Recorded recorded_;

    // While the replay played: the fake clock at each wait of the loop and
    // the tick the playback had reached.
    struct Sample {
        // In microseconds, the unit of platform::nowMicroseconds.
        std::uint64_t at;
        std::uint64_t tick;
    };
    // Filled by watchToTheEnd up to the end of the replay, without the waits after it; the pace
    // tests read it.
    std::vector<Sample> samples_;

    // Atomic, as lastReplay_ is guarded by a mutex, so the writer's callbacks may run on another
    // thread than the test.
    std::atomic<int> gamesStored_{0};
    std::atomic<int> replaysStored_{0};
    std::mutex storedMutex_;
    std::optional<ReplayLog> lastReplay_;
    // Declared after the counters, the mutex and lastReplay_, which its callbacks use through
    // this. Members are destroyed in reverse order, so the writer goes before them; moving it up
    // would break that.
    RecordsWriter records_{[this](const effect::GameEnded&) {
                               ++gamesStored_;
                               return StoredGame{};
                           },
                           [] {},
                           [this](const RecordedReplay& replay) {
                               ++replaysStored_;
                               const std::lock_guard lock(storedMutex_);
                               // Keeps a copy of the log, which the test can read after the
                               // callback has returned.
                               lastReplay_ = *replay.log;
                               return StoredReplay{replay.gameNumber, "live.replay", {}};
                           }};

  private:
    TestDeadline deadline_{kTestDeadline};
};

// A long stretch of events, more than a replay at 1x takes waits.
constexpr std::size_t kManyEvents = 200000;

TEST_F(ReplayWatch, PlaysToItsStoredEndWithTheBoardOfEveryLockAndGivesTheGameBack) {
    const Recorded& recorded = recorded_;
    // Checks the recorded game itself first: without a game over and several locks, the
    // comparisons below would prove little.
    ASSERT_EQ(recorded.log.result.end, ReplayEnd::gameOver);
    ASSERT_GT(recorded.boards.size(), 3u);
    const PlaySnapshot before = snapshotPlay();
    ASSERT_EQ(before.session.shellScreen, ShellScreen::records);
    std::optional<SeenEnd> seen;
    std::vector<LockedBoard> watchedBoards;
    {
        // Lives just around the watching, so it gathers the locks of the replay; the boards are
        // copied out before it goes.
        LockLog locks;
        // The second argument says whether the replay counts as unchanged: with false, the
        // overlay's last line tells that it was changed. The last argument is the moment the
        // playback is paced from.
        startWatching(recorded.log, true, WatchEnd::backToTheGame, platform::nowMicroseconds());
        EXPECT_TRUE(snapshotPlay().session.panelVisible) << "the panel with the replay's rows";
        // Key 4 chooses 8x, the speed expected below.
        seen = watchToTheEnd(std::vector<Event>{keyDown('4')} + idleEvents(kManyEvents));
        watchedBoards = locks.boards();
    }
    ASSERT_TRUE(seen) << "the replay reached its end";
    EXPECT_EQ(watchedBoards, recorded.boards);
    EXPECT_EQ(seen->view.tick, recorded.log.result.tick);
    EXPECT_EQ(seen->view.speed, 8);
    EXPECT_EQ(seen->play.game.linesCleared, recorded.log.result.rows);
    EXPECT_EQ(seen->play.session.piecesPlaced, recorded.log.result.pieces);
    EXPECT_TRUE(seen->play.session.resultCardShown) << "the game-over card at its end";
    EXPECT_FALSE(seen->overlay.resultCard.counts.empty());
    EXPECT_FALSE(seen->overlay.panelLines.empty());
    EXPECT_EQ(seen->overlay.replayLines.front(), drawnText(Text::ReplayEnded));

    EXPECT_FALSE(watchingReplay());
    EXPECT_TRUE(liveFields(snapshotPlay()) == liveFields(before)) << "the live game as it was";
    EXPECT_EQ(snapshotPlay().session.shellScreen, ShellScreen::records);
    // The counts are read after finish, so that a store begun during the watching would show in
    // them.
    records_.finish();
    EXPECT_EQ(gamesStored_, 0) << "a replay keeps no records";
    EXPECT_EQ(replaysStored_, 0) << "a replay is never recorded";
}

TEST_F(ReplayWatch, TheLiveGamesRecordingGoesOnThroughTheWatching) {
    const Recorded& recorded = recorded_;
    startWatching(recorded.log, true, WatchEnd::backToTheGame, platform::nowMicroseconds());
    ASSERT_TRUE(watchToTheEnd(std::vector<Event>{keyDown('4')} + idleEvents(kManyEvents)));
    // Back on the records screen: Escape closes it, the pause goes on.
    windowProc(keyDown(vk::Escape));
    // Pressed in the live game again, to show that keys reach its recording once the watching is
    // over.
    windowProc(keyDown(vk::Pause));
    endReplayRecording();
    records_.finish();
    ASSERT_EQ(replaysStored_, 1) << "the live game's one recording";
    const std::lock_guard lock(storedMutex_);
    std::vector<std::pair<ReplayEventKind, std::int32_t>> events;
    for (const ReplayEvent& event : lastReplay_->events) {
        // Locks are left out: the test is about which keys and screens were recorded, not when
        // pieces landed.
        if (event.kind != ReplayEventKind::lock) {
            events.emplace_back(event.kind, event.value);
        }
    }
    // Six key events from SetUp, screen 1 for R, screen 0 for the Escape that closed the records,
    // then the last Pause. The 4, the released A keys and the Space that ended the watching are
    // absent, since they belonged to the replay.
    const std::vector<std::pair<ReplayEventKind, std::int32_t>> expected = {
        {ReplayEventKind::keyDown, vk::Left},  {ReplayEventKind::keyUp, vk::Left},
        {ReplayEventKind::keyDown, vk::Space}, {ReplayEventKind::keyUp, vk::Space},
        {ReplayEventKind::keyDown, vk::Pause}, {ReplayEventKind::keyUp, vk::Pause},
        {ReplayEventKind::screen, 1},          {ReplayEventKind::screen, 0},
        {ReplayEventKind::keyDown, vk::Pause}};
    EXPECT_EQ(events, expected);
}

// The keys are pressed before the loop starts; speed is the multiplier that must then hold for the
// whole replay.
struct PaceCase {
    const char* name;
    std::vector<Event> keys;
    int speed;
};

// GoogleTest finds this by the argument's namespace and prints the case by name instead of by its
// bytes.
void PrintTo(const PaceCase& tested, std::ostream* out) {
    *out << tested.name;
}

// Uses WithParamInterface because ReplayWatch already derives from testing::Test, which
// TestWithParam would bring in a second time.
class ReplayWatchPace : public ReplayWatch, public ::testing::WithParamInterface<PaceCase> {};

// At every wait of the loop the playback stands where the speed chosen puts
// it: never ahead, and behind by no more than the tick it waits for.
TEST_P(ReplayWatchPace, TheSpeedKeysSetThePace) {
    const Recorded& recorded = recorded_;
    // The same moment is given to startWatching and subtracted from the samples below, so both
    // count from one origin.
    const std::uint64_t start = platform::nowMicroseconds();
    startWatching(recorded.log, true, WatchEnd::backToTheGame, start);
    for (const Event& key : GetParam().keys) {
        // Pressed before the loop runs, so one speed holds from the first tick; the formula below
        // has no place for a change on the way.
        windowProc(key);
    }
    const std::optional<SeenEnd> seen = watchToTheEnd(idleEvents(kManyEvents));
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->view.speed, GetParam().speed);
    ASSERT_GT(samples_.size(), 100u);
    const auto speed = static_cast<std::uint64_t>(GetParam().speed);
    int offPace = 0;
    for (const Sample& sample : samples_) {
        // A tick lasts 10000 microseconds at 1x. After 25000 microseconds the playback is due at
        // tick 2 at 1x and at tick 20 at 8x, the division rounding down.
        const std::uint64_t paced = (sample.at - start) * speed / 10000;
        // With 20 due, ticks 18 to 20 pass, while 17 and 21 fail. The 2 is added to the tick and
        // not taken from paced, which is unsigned and would wrap at 0 or 1.
        if (sample.tick > paced || sample.tick + 2 < paced) {
            ++offPace;
            ADD_FAILURE() << "at " << sample.at << " us: tick " << sample.tick << ", paced "
                          << paced;
        }
        // Stops at the fourth failure, since a wrong pace would otherwise report nearly every
        // sample.
        if (offPace > 3) {
            break;
        }
    }
}

// The case names become part of the test names, so they hold letters only. The last case presses 4
// and then 1 and expects the later key to win.
INSTANTIATE_TEST_SUITE_P(
    Speeds, ReplayWatchPace,
    ::testing::Values(PaceCase{"OneTimesByDefault", {}, 1}, PaceCase{"TwoTimes", {keyDown('2')}, 2},
                      PaceCase{"FourTimes", {keyDown('3')}, 4},
                      PaceCase{"EightTimes", {keyDown('4')}, 8},
                      PaceCase{"BackToOneTimes", {keyDown('4'), keyDown('1')}, 1}),
    [](const ::testing::TestParamInfo<PaceCase>& tested) { return tested.param.name; });

TEST_F(ReplayWatch, PauseStopsThePlaybackUntilPressedAgain) {
    const Recorded& recorded = recorded_;
    startWatching(recorded.log, true, WatchEnd::backToTheGame, platform::nowMicroseconds());
    std::vector<std::uint64_t> pausedTicks;
    int waits = 0;
    fake_platform::runWhileWaiting([&] {
        ++waits;
        const std::optional<ReplayWatchView> view = replayWatchView();
        // Gathers the tick at each wait spent paused; the waits before the first P and after the
        // second are left out.
        if (view && view->paused) {
            pausedTicks.push_back(view->tick);
        }
    });
    // Fifty events pass while paused and fifty after, so there is time both for a wrong tick to
    // show and for the playback to move on.
    fake_platform::queueEvents(std::vector<Event>{keyDown('P')} + idleEvents(50) +
                               std::vector<Event>{keyDown('P')} + idleEvents(50));
    runMainLoop(records_);
    ASSERT_GE(pausedTicks.size(), 50u);
    EXPECT_EQ(pausedTicks.front(), pausedTicks.back()) << "no tick while paused";
    const std::optional<ReplayWatchView> view = replayWatchView();
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->paused);
    EXPECT_GT(view->tick, pausedTicks.back()) << "going on after the second P";
    // Exactly two lines: the replay was started as unchanged, so no line about a change follows
    // them.
    EXPECT_EQ(overlayOf(snapshotPlay()).replayLines,
              (std::vector<std::u16string>{drawnText(Text::ReplayPlaying, {{"speed", "1"}}),
                                           drawnText(Text::ReplayKeys)}));
}

TEST_F(ReplayWatch, ThePlayersKeysNeverReachTheWatchedGame) {
    const Recorded& recorded = recorded_;
    // Started as changed, which the overlay's last line must say below.
    startWatching(recorded.log, false, WatchEnd::backToTheGame, platform::nowMicroseconds());
    // Taken after startWatching, so here liveFields compares the watched game with itself. The
    // main loop is not run, so a difference could come only from the events sent.
    const PlaySnapshot before = snapshotPlay();
    for (const int key : {vk::Left, vk::Right, vk::Space, vk::Up, vk::Return, vk::KeyR}) {
        windowProc(keyDown(key));
        windowProc(Event{EventType::KeyUp, 0, 0, key});
    }
    // The watched game must not take this either, as unfocused is among the compared fields; it
    // shows in the live game once Escape has brought that back.
    windowProc(Event{EventType::FocusLost});
    EXPECT_TRUE(liveFields(snapshotPlay()) == liveFields(before));
    EXPECT_EQ(overlayOf(snapshotPlay()).replayLines.back(), drawnText(Text::ReplayChanged));
    windowProc(keyDown(vk::Escape));
    EXPECT_FALSE(watchingReplay());
    EXPECT_TRUE(snapshotPlay().game.unfocused) << "the focus lost reaches the live game";
}

// The records screen over the live game, with three records, two of them
// with a replay in the folder and one whose replay is gone.
class RecordsScreenReplays : public ReplayWatch {
  protected:
    // The environment is changed before anything asks for the replays folder, so the files land in
    // the scratch directory. XDG_DATA_HOME serves Linux and APPDATA Windows.
    void SetUp() override {
        environment_.set("XDG_DATA_HOME", scratch_.path().string());
        environment_.set("APPDATA", scratch_.path().string());
        ReplayWatch::SetUp();
        std::filesystem::create_directories(replaysFolderPath());
        writeReplay("kept.replay");
        // Comes after the base SetUp, which empties the shown records. The file gone.replay is
        // never written.
        setRecordsShown({record(GameMode::Classic, 30, "kept.replay"),
                         record(GameMode::Classic, 20, "gone.replay"),
                         record(GameMode::Challenge, 10, "kept.replay")});
    }

    static GameRecord record(GameMode mode, std::uint32_t rows, const std::string& replay) {
        GameRecord record;
        record.mode = mode;
        record.rows = rows;
        record.replay = replay;
        return record;
    }

    void writeReplay(const std::string& name) const {
        ReplayLog log = recorded_.log;
        // Stamped with the running program's version on a copy, so recorded_ stays as it was
        // played; a file written this way is expected to count as unchanged.
        log.programVersion = CALVEX_VERSION;
        writeFile(replaysFolderPath() / name, bytesOf(formatReplay(log)));
    }

    // The chosen row in Classic's list, then in Challenge's. The list without the choice gives
    // kNoRow.
    static std::pair<std::size_t, std::size_t> chosenRows() {
        const RecordsPage page = currentScreenPages().records;
        return {page.modes[0].chosenRow, page.modes[1].chosenRow};
    }

  private:
    // Declared before environment_, so the variables that name this directory are dealt with first
    // on destruction, then the directory.
    ScratchDir scratch_;
    ScopedEnvironment environment_;
};

constexpr std::size_t kNoRow = RecordsPage::kNoRow;

TEST_F(RecordsScreenReplays, UpAndDownMoveTheChosenEntryAcrossTheModes) {
    using Rows = std::pair<std::size_t, std::size_t>;
    // Rows are counted within each mode: the three entries are Classic 0, Classic 1 and Challenge
    // 0, so the third is not row 2.
    EXPECT_EQ(chosenRows(), (Rows{0, kNoRow}));
    windowProc(keyDown(vk::Up));
    EXPECT_EQ(chosenRows(), (Rows{0, kNoRow})) << "Up on the first entry stays";
    windowProc(keyDown(vk::Down));
    EXPECT_EQ(chosenRows(), (Rows{1, kNoRow}));
    windowProc(keyDown(vk::Down));
    EXPECT_EQ(chosenRows(), (Rows{kNoRow, 0})) << "into Challenge's records";
    windowProc(keyDown(vk::Down));
    EXPECT_EQ(chosenRows(), (Rows{kNoRow, 0})) << "Down on the last entry stays";
    windowProc(keyDown(vk::Up));
    EXPECT_EQ(chosenRows(), (Rows{1, kNoRow}));
    EXPECT_FALSE(watchingReplay());
}

TEST_F(RecordsScreenReplays, EnterOnAnEntryWatchesItsReplay) {
    // Two steps down lead to the Challenge entry, whose file exists; the one between them has lost
    // its file.
    windowProc(keyDown(vk::Down));
    windowProc(keyDown(vk::Down));
    windowProc(keyDown(vk::Return));
    ASSERT_TRUE(watchingReplay());
    EXPECT_FALSE(replayWatchView()->changed);
    // While watching, the screen is the one the recorded game started with, not the records screen
    // of the live game.
    EXPECT_EQ(snapshotPlay().session.shellScreen, recorded_.log.start.shellScreen);
    windowProc(keyDown(vk::Escape));
    EXPECT_FALSE(watchingReplay());
    EXPECT_EQ(snapshotPlay().session.shellScreen, ShellScreen::records) << "back on the records";
}

// The key that ends the watching, held down: its repeats neither close the
// records screen nor watch the replay again; once let go, it works again.
TEST_F(RecordsScreenReplays, TheHeldKeyThatEndsTheWatchingDoesNothingMore) {
    for (const int key : {vk::Escape, vk::Return}) {
        windowProc(keyDown(vk::Return));
        // Let go at once, so that in the round for Enter the press further down is a new one and
        // not a repeat of this.
        windowProc(Event{EventType::KeyUp, 0, 0, vk::Return});
        ASSERT_TRUE(watchingReplay());
        // Enter ends the watching only after the end.
        if (key == vk::Return) {
            // One hour ahead in a single step: 360000 ticks at 1x, far beyond the 3000 asked for
            // the recorded game.
            advanceWatching(platform::nowMicroseconds() + 3600000000ULL);
            ASSERT_TRUE(replayWatchView()->ended);
        }
        // The first press ends the watching; the two after it come without a release, as a held
        // key repeats.
        windowProc(keyDown(key));
        windowProc(keyDown(key));
        windowProc(keyDown(key));
        EXPECT_FALSE(watchingReplay()) << key;
        EXPECT_EQ(openScreen(), ShellScreen::records) << key;
        windowProc(Event{EventType::KeyUp, 0, 0, key});
    }
    windowProc(keyDown(vk::Return));
    EXPECT_TRUE(watchingReplay()) << "Enter, let go and pressed again, watches again";
    windowProc(keyDown(vk::Escape));
    // Without this release the next Escape would count as a repeat and leave the screen open.
    windowProc(Event{EventType::KeyUp, 0, 0, vk::Escape});
    windowProc(keyDown(vk::Escape));
    EXPECT_EQ(openScreen(), ShellScreen::none) << "Escape closes the screen again";
}

TEST_F(RecordsScreenReplays, AnEntryWhoseReplayIsGoneGivesANoticeNamingTheFile) {
    windowProc(keyDown(vk::Down));
    // Taken after Down, so it is just Enter whose effect on the game is compared.
    const PlaySnapshot before = snapshotPlay();
    windowProc(keyDown(vk::Return));
    EXPECT_FALSE(watchingReplay());
    EXPECT_TRUE(liveFields(snapshotPlay()) == liveFields(before));
    // The notice gives the full path of the file, not just the name kept in the record.
    const std::string file = (replaysFolderPath() / "gone.replay").string();
    EXPECT_EQ(currentNotices(),
              std::vector<std::string>{filledText(Text::NoticeReplayUnwatchable,
                                                  {{"file", file}, {"problem", "no such file"}})});
}

TEST_F(RecordsScreenReplays, AnEntryWhoseReplayDoesNotParseGivesANoticeWithItsLine) {
    // Replaces the readable file of the first entry, which is the one chosen when the screen
    // opens.
    writeFile(replaysFolderPath() / "kept.replay", bytesOf("# calvex replay 1\nprogram x\n"));
    windowProc(keyDown(vk::Return));
    EXPECT_FALSE(watchingReplay());
    const std::vector<std::string> notices = currentNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices.front().find("kept.replay"), std::string::npos) << notices.front();
}

TEST_F(RecordsScreenReplays, AChangedReplayStillPlaysAndSaysSo) {
    ReplayLog log = recorded_.log;
    log.programVersion = CALVEX_VERSION;
    std::string text = formatReplay(log);
    // One more row in the stored result, the digest left as it was.
    const std::string end = "end game-over " + std::to_string(log.result.tick) + " classic " +
                            std::to_string(log.result.rows) + " ";
    const std::size_t at = text.find(end);
    // replace would throw if the text were not found, so the test stops here instead.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, end.size(),
                 "end game-over " + std::to_string(log.result.tick) + " classic " +
                     std::to_string(log.result.rows + 1) + " ");
    writeFile(replaysFolderPath() / "kept.replay", bytesOf(text));
    windowProc(keyDown(vk::Return));
    ASSERT_TRUE(watchingReplay());
    // The wrong result does not keep the replay from being watched; it is only marked.
    EXPECT_TRUE(replayWatchView()->changed);
    EXPECT_EQ(overlayOf(snapshotPlay()).replayLines.back(), drawnText(Text::ReplayChanged));
}

}  // namespace
