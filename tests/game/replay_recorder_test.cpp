// What the recorder keeps of a game and when it hands the recording over.
#include "game/replay/replay_recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <variant>
#include <vector>

#include "game/effect_sink.h"
#include "game/game_lock.h"
#include "game/keyboard.h"
#include "game/piece_lifecycle.h"
#include "game/play_session.h"
#include "game/replay/lock_checksum.h"
#include "game/virtual_keys.h"
#include "game_fixture.h"

namespace {

// Builds on the shared game fixture. No timer loop runs and most tests report no rounds, so their
// events carry tick 0 and only the order tells them apart.
class ReplayRecorder : public GameTest {
  protected:
    void TearDown() override {
        // Recording is global, so a test that stops early must not leave it on for the next one.
        // It ends before the base class tears down what it set up; ending it a second time does
        // nothing.
        endReplayRecording();
        GameTest::TearDown();
    }

    // Recording is switched on before newGame so that the recorder sees the game begin. newGame
    // itself runs under the game lock.
    static void startRecordedGame() {
        beginReplayRecording();
        const std::lock_guard lock(gameMutex());
        newGame();
    }

    // Drops the first piece in play, so that the game holds one lock.
    static void lockAPiece() {
        // With the menu up, Space would go to the menu and not drop the piece.
        gameState.menuVisible = false;
        press(vk::Space);
        release(vk::Space);
    }

    // The two inputs that lockAPiece adds to a log, without the lock event between them.
    static const std::vector<ReplayEvent> kDroppedPiece;

    // The log's inputs, without the checksums of its locks.
    static std::vector<ReplayEvent> inputsOf(const ReplayLog& log) {
        // A lock's value depends on the board it leaves, so taking locks out lets the tests write
        // the expected inputs by hand.
        std::vector<ReplayEvent> inputs;
        std::copy_if(log.events.begin(), log.events.end(), std::back_inserter(inputs),
                     [](const ReplayEvent& event) { return event.kind != ReplayEventKind::lock; });
        return inputs;
    }

    // The recordings handed over so far, in order.
    static std::vector<effect::ReplayRecorded> recordings() {
        // Searches the effects from the start on each call, so a list taken earlier doesn't grow
        // when another recording is handed over.
        std::vector<effect::ReplayRecorded> found;
        for (const Effect& effect : effects()) {
            if (const auto* recorded = std::get_if<effect::ReplayRecorded>(&effect)) {
                found.push_back(*recorded);
            }
        }
        return found;
    }
};

const std::vector<ReplayEvent> ReplayRecorder::kDroppedPiece = {
    {0, ReplayEventKind::keyDown, vk::Space},
    {0, ReplayEventKind::keyUp, vk::Space},
};

// A recording is handed over only once its game holds a lock. Both ways out are tried: leaving for
// another game, and ending the recording.
TEST_F(ReplayRecorder, AGameLeftBeforeItsFirstLockIsNotHandedOver) {
    startRecordedGame();
    tap(vk::Down);
    press(vk::Return);  // Challenge, chosen from the menu over the start-up game
    EXPECT_TRUE(recordings().empty()) << "the start-up game, never played, was handed over";
    release(vk::Return);
    endReplayRecording();
    EXPECT_TRUE(recordings().empty()) << "the chosen game, without a lock, was handed over";
}

// Follows two games joined by one Return: the key belongs to neither log as a press, but its
// effect has to show in the second.
TEST_F(ReplayRecorder, TheStartIsTheStateTheHandlerThatBeganTheGameLeft) {
    startRecordedGame();
    gameState.menuVisible = false;
    // Locks a piece, without which the first game would not be handed over at all.
    tap(vk::Space);
    // The menu is set directly and not opened by a key, so no Escape turns up in the expected
    // inputs.
    gameState.menuVisible = true;
    gameState.menuSelection = kMenuClassic;
    // Still an input to the first game, so it is in that game's log, while the Return after it is
    // not.
    tap(vk::Down);
    press(vk::Return);  // Challenge, chosen from the menu
    const std::vector<effect::ReplayRecorded> first = recordings();
    ASSERT_EQ(first.size(), 1u) << "the start-up game was left";
    const ReplayLog& left = *first[0].log;
    EXPECT_EQ(left.result.end, ReplayEnd::left);
    EXPECT_FALSE(left.start.menuVisible);
    EXPECT_EQ(inputsOf(left), (std::vector<ReplayEvent>{{0, ReplayEventKind::keyDown, vk::Space},
                                                        {0, ReplayEventKind::keyUp, vk::Space},
                                                        {0, ReplayEventKind::keyDown, vk::Down},
                                                        {0, ReplayEventKind::keyUp, vk::Down}}))
        << "without the Return that left it";

    // Return went down before the second game began, so that log opens with its release. The key
    // is listed as held in the start, or the release would have no press to go with it.
    release(vk::Return);
    // Gives the second game its lock, so that ending the recording hands it over.
    tap(vk::Space);
    endReplayRecording();
    const std::vector<effect::ReplayRecorded> both = recordings();
    ASSERT_EQ(both.size(), 2u);
    const effect::ReplayRecorded& chosen = both[1];
    EXPECT_EQ(chosen.gameNumber, playSession.gameNumber);
    EXPECT_EQ(chosen.log->start.mode, GameMode::Challenge);
    EXPECT_FALSE(chosen.log->start.menuVisible);
    EXPECT_EQ(chosen.log->start.seed, 20261222u);
    EXPECT_EQ(chosen.log->start.heldKeys, std::vector<int>{vk::Return});
    EXPECT_EQ(inputsOf(*chosen.log),
              (std::vector<ReplayEvent>{{0, ReplayEventKind::keyUp, vk::Return},
                                        {0, ReplayEventKind::keyDown, vk::Space},
                                        {0, ReplayEventKind::keyUp, vk::Space}}));
}

// The order of the effects is part of the contract: whoever receives the result gets the matching
// recording as the very next effect, with the same game number.
TEST_F(ReplayRecorder, AGameOverHandsTheRecordingOverRightAfterTheGamesResult) {
    startRecordedGame();
    gameState.menuVisible = false;
    layOutTheLastLock();
    // Leaves only the effects of the one key press below, so the search can't find an older one.
    clearEffects();
    press(vk::Space);
    const std::vector<Effect>& seen = effects();
    const auto ended = std::find_if(seen.begin(), seen.end(), [](const Effect& effect) {
        return std::holds_alternative<effect::GameEnded>(effect);
    });
    ASSERT_NE(ended, seen.end());
    // Checked before the next effect is read, since the result could have been the last one.
    ASSERT_NE(std::next(ended), seen.end());
    const auto* recorded = std::get_if<effect::ReplayRecorded>(&*std::next(ended));
    ASSERT_NE(recorded, nullptr);
    EXPECT_EQ(recorded->gameNumber, std::get<effect::GameEnded>(*ended).gameNumber);
    EXPECT_EQ(recorded->log->result.end, ReplayEnd::gameOver);
    EXPECT_EQ(recorded->log->result.pieces, 1u);
    const std::vector<ReplayEvent>& events = recorded->log->events;
    ASSERT_GE(events.size(), 2u);
    // A key is recorded before it is acted on, so the lock it causes comes after it in the log.
    EXPECT_EQ(events[events.size() - 2], (ReplayEvent{0, ReplayEventKind::keyDown, vk::Space}))
        << "with the key that ended the game";
    // Computed from the board as it stands after the game over. The checksum is cast to the signed
    // type of an event's value, so a large one may show as negative.
    const auto checksum = lockChecksum(gameState.board, gameState.linesCleared);
    EXPECT_EQ(events.back(),
              (ReplayEvent{0, ReplayEventKind::lock, static_cast<std::int32_t>(checksum)}))
        << "and its last lock, which left the board of the game over";
    // The recording was closed by the game over, so neither this release nor the end below may
    // hand over a second one.
    release(vk::Space);
    endReplayRecording();
    EXPECT_EQ(recordings().size(), 1u) << "nothing after the game over";
}

// Goes through the kinds of input one after another. On and off are stored as 1 and 0, a screen as
// its number, and focus changes carry 0.
TEST_F(ReplayRecorder, EveryInputToTheGameIsRecordedInTheOrderItCame) {
    startRecordedGame();
    // Without a lock nothing would be handed over and there would be no log to look at.
    lockAPiece();
    press(vk::Left);
    // Repeats are kept as presses of their own, so the log has two downs and one up for Left.
    press(vk::Left);  // a repeat
    release(vk::Left);
    // One code above the range and one below it. Both are dropped, in keeping with the playback,
    // which refuses key codes above 255.
    press(300);
    release(-1);
    onFocusLost();
    onFocusGained();
    setPanelVisible(true);
    setSoundOn(false);
    setShellScreen(ShellScreen::settings);
    endReplayRecording();
    ASSERT_EQ(recordings().size(), 1u);
    const std::vector<ReplayEvent> expected = {
        kDroppedPiece[0],
        kDroppedPiece[1],
        {0, ReplayEventKind::keyDown, vk::Left},
        {0, ReplayEventKind::keyDown, vk::Left},
        {0, ReplayEventKind::keyUp, vk::Left},
        {0, ReplayEventKind::focusLost, 0},
        {0, ReplayEventKind::focusGained, 0},
        {0, ReplayEventKind::panel, 1},
        {0, ReplayEventKind::sound, 0},
        {0, ReplayEventKind::screen, static_cast<std::int32_t>(ShellScreen::settings)},
    };
    EXPECT_EQ(inputsOf(*recordings()[0].log), expected) << "codes outside 0..255 left out";
}

// Choosing Exit hands the recording over within the key press itself, before anything ends the
// recording.
TEST_F(ReplayRecorder, TheExitLeavesTheGameWithoutTheKeyThatChoseIt) {
    startRecordedGame();
    lockAPiece();
    gameState.menuVisible = true;
    gameState.menuSelection = kMenuExit;
    press(vk::Return);
    ASSERT_EQ(recordings().size(), 1u);
    EXPECT_EQ(recordings()[0].log->result.end, ReplayEnd::left);
    EXPECT_EQ(inputsOf(*recordings()[0].log), kDroppedPiece);
    EXPECT_TRUE(gameState.quitRequested);
}

// Tries the time before, during and after a recording. Only the middle game may be handed over, so
// the count stays at 1 after the second new game and the second end.
TEST_F(ReplayRecorder, NothingIsRecordedWhileRecordingIsOffOrOnceItEnded) {
    {
        const std::lock_guard lock(gameMutex());
        newGame();
    }
    press(vk::Left);
    startRecordedGame();
    lockAPiece();
    endReplayRecording();
    EXPECT_EQ(recordings().size(), 1u);
    EXPECT_FALSE(replayRecordingOn());
    {
        const std::lock_guard lock(gameMutex());
        newGame();
    }
    press(vk::Left);
    endReplayRecording();
    EXPECT_EQ(recordings().size(), 1u);
}

// A playback refuses a log whose end lies beyond kLongestReplayTicks, so the recorder has to leave
// the game in time, even when a single round jumps across the limit.
TEST_F(ReplayRecorder, AGameLongerThanARecordingHoldsIsLeftWithinIt) {
    {
        const std::lock_guard lock(gameMutex());
        // The calls that report the timer loop are made under the game lock throughout this test.
        // The loop has started and run one round before the game begins.
        recordTimerLoopStart();
        recordRound(1, 1);
    }
    startRecordedGame();
    lockAPiece();
    {
        // Rounds on time to just before the longest, then one that comes
        // late far past it.
        const std::lock_guard lock(gameMutex());
        // Equal arguments mean a round on time. In the next call the first is 1000 higher than the
        // second, so that round comes 1000 ticks late and skips past the limit with no round in
        // between.
        recordRound(kLongestReplayTicks - 1, kLongestReplayTicks - 1);
        recordRound(kLongestReplayTicks + 1000, kLongestReplayTicks);
    }
    {
        const std::lock_guard lock(gameMutex());
        recordTimerLoopEnd();
    }
    ASSERT_EQ(recordings().size(), 1u) << "the game was not left at the longest";
    const ReplayResult& result = recordings()[0].log->result;
    EXPECT_EQ(result.end, ReplayEnd::left);
    // The late round must not push the recorded end to its own tick, 1000 past the limit.
    EXPECT_LE(result.tick, kLongestReplayTicks) << "a recording no playback takes";
}

}  // namespace
