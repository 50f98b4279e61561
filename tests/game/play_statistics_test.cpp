// The statistics of the current game and the result a game over leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <variant>
#include <vector>

#include "game/animation_ticks.h"
#include "game/game_lock.h"
#include "game/keyboard.h"
#include "game/piece_lifecycle.h"
#include "game/play_session.h"
#include "game/virtual_keys.h"
#include "game_fixture.h"

namespace {

using PlayStatistics = GameTest;

void runFastTicks(int ticks) {
    for (int tick = 0; tick < ticks; ++tick) {
        runTick(fastTick);
    }
}

TEST_F(PlayStatistics, TimeRunsOnlyWhileTheGameIsPlayed) {
    struct Case {
        const char* what;
        Conditions conditions;
        bool ended;
        std::uint32_t milliseconds;
    };
    // A fast tick is worth 10 ms of play, so 150 of them make 1500 ms, which playSecondsOf cuts to
    // 1 second. Help over play lets the clock run, help opened from the menu doesn't.
    const Case cases[] = {
        {"playing", {}, false, 1500},
        {"help over play", {.help = true}, false, 1500},
        {"menu", {.menu = true}, false, 0},
        {"help", {.menu = true, .help = true}, false, 0},
        {"unfocused", {.unfocused = true}, false, 0},
        {"paused", {.paused = true}, false, 0},
        {"ended and resumed", {}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restartUnder(c.conditions);
        // Set after the restart, with the menu hidden: the state of an ended game that the player
        // went back to.
        playSession.gameEnded = c.ended;
        runFastTicks(150);
        EXPECT_EQ(playSession.playMilliseconds, c.milliseconds);
        EXPECT_EQ(playSecondsOf(playSession), c.milliseconds / 1000);
    }
}

TEST_F(PlayStatistics, NoOtherTickCountsTime) {
    startPlaying();
    for (const auto tick : {blinkTick, slowTick, gravityTick2, gravityTick6, showcaseTick}) {
        tick();
    }
    EXPECT_EQ(playSession.playMilliseconds, 0u);
}

TEST_F(PlayStatistics, EveryLockCountsAPiece) {
    struct Case {
        const char* what;
        void (*lock)();
    };
    const Case cases[] = {
        {"step down onto the floor", [] { tap(vk::Down); }},
        {"hard drop", [] { tap(vk::Space); }},
        {"gravity", slowTick},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Sets the fixture up anew for each case, since the loop runs inside one test and the
        // count of pieces has to begin at zero.
        GameTest::SetUp();
        startPlaying();
        // The step only moves the square and the drop locks it, so the count is 1. The piece
        // placed next already rests on the floor, so one action of any kind locks it and makes 2.
        stepDown();
        hardDrop();
        ASSERT_EQ(playSession.piecesPlaced, 1u) << "a step that moves locks nothing";
        placePiece(4, 1, 19);  // resting on the floor
        c.lock();
        EXPECT_EQ(playSession.piecesPlaced, 2u);
    }
}

TEST_F(PlayStatistics, ANewGameIsNumberedAndStartsFreshStatisticsAndKeepsThePanel) {
    // No field is left at a fresh game's value, so each one shows whether newGame reset it, kept
    // it or, as with the number, raised it from 7 to 8.
    playSession = {.paused = true,
                   .panelVisible = true,
                   .gameNumber = 7,
                   .piecesPlaced = 12,
                   .playMilliseconds = 3400,
                   .gameEnded = true};
    newGame();
    EXPECT_FALSE(playSession.paused);
    EXPECT_TRUE(playSession.panelVisible);
    EXPECT_EQ(playSession.gameNumber, 8u);
    EXPECT_EQ(playSession.piecesPlaced, 0u);
    EXPECT_EQ(playSession.playMilliseconds, 0u);
    EXPECT_FALSE(playSession.gameEnded);
}

class GameResult : public GameTest {
  protected:
    // A game at level 3 with 42 rows, 17 pieces and 65.43 s played, whose
    // next lock ends it.
    void SetUp() override {
        GameTest::SetUp();
        layOutTheLastLock();
        gameState.menuVisible = false;
        gameState.linesCleared = 42;
        gameState.level = 3;
        playSession.piecesPlaced = 17;
        playSession.playMilliseconds = 65430;
    }

    // Counts the reports whatever they hold, for tests where only their number matters.
    static int gameEndings() {
        return static_cast<int>(std::count_if(
            effects().begin(), effects().end(),
            [](const Effect& e) { return std::holds_alternative<effect::GameEnded>(e); }));
    }

    // What the game over reports: the game's number and its result, the
    // lock that ended it counted.
    static Effect endOfGame(std::uint32_t number, GameMode mode) {
        // The 17 pieces of SetUp plus the lock that ends the game give 18, and 65430 ms are
        // reported as 65 whole seconds.
        return effect::GameEnded{number, GameRecord{mode, 42, 3, 18, 65, 0, 0, {}}};
    }
};

TEST_F(GameResult, AGameOverReportsTheResultOfItsMode) {
    struct Case {
        const char* what;
        bool challenge;
        bool soundOn;
        GameMode mode;
    };
    const Case cases[] = {
        {"classic", false, true, GameMode::Classic},
        {"challenge", true, true, GameMode::Challenge},
        {"without sound", false, false, GameMode::Classic},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Lays the last lock out again for each case. The effects are compared as a whole, so a
        // report left from the case before would fail it, and each case must again be game 1.
        SetUp();
        gameState.challengeMode = c.challenge;
        gameState.soundOn = c.soundOn;
        stepDown();
        ASSERT_TRUE(gameState.menuVisible);
        EXPECT_TRUE(playSession.gameEnded);
        EXPECT_EQ(effects(), std::vector<Effect>{endOfGame(1, c.mode)});
    }
}

TEST_F(GameResult, AResumedEndedGameIsNoSecondResultAndItsStatisticsStay) {
    stepDown();
    tap(vk::Escape);  // closes the result card
    tap(vk::Escape);  // resumes the ended game
    ASSERT_FALSE(gameState.menuVisible);
    placePiece(4, 5, 1);
    // These ticks would add 2000 ms to a game in play. This one has ended, so the time stays at
    // 65430, and the lock that follows leaves the pieces at 18.
    runFastTicks(200);
    stepDown();  // locks over the stack and ends the game again
    ASSERT_TRUE(gameState.menuVisible);
    EXPECT_EQ(gameEndings(), 1);
    EXPECT_EQ(playSession.piecesPlaced, 18u);
    EXPECT_EQ(playSession.playMilliseconds, 65430u);
    EXPECT_TRUE(playSession.gameEnded);
}

TEST_F(GameResult, TheEndStaysShownUntilTheNextGame) {
    stepDown();
    ASSERT_TRUE(playSession.gameEnded);
    gameState.menuSelection = kMenuClassic;
    tap(vk::Return);  // closes the result card
    // The first Return only closed the card; this one picks the Classic item and starts the game
    // that clears gameEnded.
    tap(vk::Return);
    EXPECT_FALSE(playSession.gameEnded);
    EXPECT_EQ(gameEndings(), 1);
}

TEST_F(GameResult, LeavingThroughTheMenuIsNoResult) {
    for (const std::int8_t item : {kMenuClassic, kMenuChallenge}) {
        SetUp();
        // The game is still running, so no result card stands in the way: one Escape shows the
        // menu, and Return abandons the game for a new one.
        tap(vk::Escape);
        gameState.menuSelection = item;
        tap(vk::Return);
        EXPECT_EQ(gameEndings(), 0);
        EXPECT_FALSE(playSession.gameEnded);
    }
}

// The report is a value: the next game, begun at once, changes neither the
// result nor the number it names.
TEST_F(GameResult, EachGameOverNamesItsOwnGame) {
    // Chosen in advance, because the held Enter acts on the menu the moment the game over shows
    // it.
    gameState.menuSelection = kMenuClassic;
    press(vk::Return);  // nothing in play
    press(vk::Space);   // the drop ends game 1, then Enter starts game 2
    ASSERT_EQ(playSession.gameNumber, 2u);
    ASSERT_FALSE(playSession.gameEnded);
    // The new game has emptied the board and zeroed the statistics, so the setup is repeated with
    // the same figures. The two reports then differ only in number and mode.
    layOutTheLastLock();
    gameState.challengeMode = true;
    gameState.linesCleared = 42;
    gameState.level = 3;
    playSession.piecesPlaced = 17;
    playSession.playMilliseconds = 65430;
    tap(vk::Space);
    // Game 1's report still has its 18 pieces and 65 seconds, though its counters were reset
    // before this check.
    EXPECT_EQ(effects(), (std::vector<Effect>{endOfGame(1, GameMode::Classic),
                                              endOfGame(2, GameMode::Challenge)}));
}

TEST_F(GameResult, ASnapshotCopiesStateAndSessionTogether) {
    stepDown();
    // The row count comes from gameState and the number from playSession, so one call has to carry
    // both as they stand after the end.
    const PlaySnapshot snapshot = snapshotPlay();
    EXPECT_TRUE(snapshot.game.menuVisible);
    EXPECT_EQ(snapshot.game.linesCleared, 42u);
    EXPECT_TRUE(snapshot.session.gameEnded);
    EXPECT_EQ(snapshot.session.gameNumber, 1u);
}

}  // namespace
