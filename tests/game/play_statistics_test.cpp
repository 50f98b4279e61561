// The statistics of the current game and the result a game over leaves.
#include <gtest/gtest.h>

#include <algorithm>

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
        fastTick();
    }
}

TEST_F(PlayStatistics, TimeRunsOnlyWhileTheGameIsPlayed) {
    struct Case {
        const char* what;
        Conditions conditions;
        bool ended;
        std::uint32_t milliseconds;
    };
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
        GameTest::SetUp();
        startPlaying();
        stepDown();
        hardDrop();
        ASSERT_EQ(playSession.piecesPlaced, 1u) << "a step that moves locks nothing";
        placePiece(4, 1, 19);  // resting on the floor
        c.lock();
        EXPECT_EQ(playSession.piecesPlaced, 2u);
    }
}

TEST_F(PlayStatistics, ANewGameStartsFreshStatisticsAndKeepsThePanel) {
    playSession = {.paused = true,
                   .panelVisible = true,
                   .piecesPlaced = 12,
                   .playMilliseconds = 3400,
                   .gameEnded = true,
                   .lastResultEnteredRecords = true};
    newGame();
    EXPECT_FALSE(playSession.paused);
    EXPECT_TRUE(playSession.panelVisible);
    EXPECT_EQ(playSession.piecesPlaced, 0u);
    EXPECT_EQ(playSession.playMilliseconds, 0u);
    EXPECT_FALSE(playSession.gameEnded);
    EXPECT_FALSE(playSession.lastResultEnteredRecords);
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

    static int gameEndings() { return count(Effect::GameEnded); }
};

TEST_F(GameResult, AGameOverFillsTheResultOfItsMode) {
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
        SetUp();
        gameState.challengeMode = c.challenge;
        gameState.soundOn = c.soundOn;
        stepDown();
        ASSERT_TRUE(gameState.menuVisible);
        EXPECT_TRUE(playSession.gameEnded);
        EXPECT_EQ(playSession.lastResult, (GameRecord{c.mode, 42, 3, 18, 65, 0, 0}));
        EXPECT_EQ(effects(), std::vector<Effect>{Effect::GameEnded});
    }
}

TEST_F(GameResult, AResumedEndedGameIsNoSecondResultAndItsStatisticsStay) {
    stepDown();
    const GameRecord result = playSession.lastResult;
    tap(vk::Escape);  // resumes the ended game
    ASSERT_FALSE(gameState.menuVisible);
    placePiece(4, 5, 1);
    runFastTicks(200);
    stepDown();  // locks over the stack and ends the game again
    ASSERT_TRUE(gameState.menuVisible);
    EXPECT_EQ(gameEndings(), 1);
    EXPECT_EQ(playSession.lastResult, result);
    EXPECT_EQ(playSession.piecesPlaced, 18u);
    EXPECT_EQ(playSession.playMilliseconds, 65430u);
    EXPECT_TRUE(playSession.gameEnded);
}

TEST_F(GameResult, TheEndStaysShownUntilTheNextGameAndTheResultStaysBeyond) {
    stepDown();
    const GameRecord result = playSession.lastResult;
    gameState.menuSelection = kMenuClassic;
    tap(vk::Return);
    EXPECT_FALSE(playSession.gameEnded);
    EXPECT_EQ(playSession.lastResult, result);
    EXPECT_EQ(gameEndings(), 1);
}

TEST_F(GameResult, LeavingThroughTheMenuIsNoResult) {
    for (const std::int8_t item : {kMenuClassic, kMenuChallenge}) {
        SetUp();
        tap(vk::Escape);
        gameState.menuSelection = item;
        tap(vk::Return);
        EXPECT_EQ(gameEndings(), 0);
        EXPECT_FALSE(playSession.gameEnded);
        EXPECT_EQ(playSession.lastResult, GameRecord{});
    }
}

TEST_F(GameResult, TheShellMarksTheResultEnteredOnlyWhileItsGameIsCurrent) {
    markLastResultEntered();
    EXPECT_FALSE(playSession.lastResultEnteredRecords) << "no game has ended";
    stepDown();
    markLastResultEntered();
    EXPECT_TRUE(playSession.lastResultEnteredRecords);
    newGame();
    EXPECT_FALSE(playSession.lastResultEnteredRecords);
    markLastResultEntered();
    EXPECT_FALSE(playSession.lastResultEnteredRecords) << "a late mark for the game before";
}

TEST_F(GameResult, TheSinkReadsTheResultAsItIsReported) {
    // The shell's sink runs with the lock held: it copies the result there.
    class CopyingSink final : public EffectSink {
      public:
        void onEffect(Effect effect) noexcept override {
            if (effect == Effect::GameEnded) {
                copied = playSession.lastResult;
            }
        }
        GameRecord copied;
    } sink;
    setEffectSink(&sink);
    gameState.menuSelection = kMenuClassic;
    press(vk::Return);  // nothing in play
    press(vk::Space);   // the drop ends the game, then Enter starts the next
    setEffectSink(nullptr);
    EXPECT_FALSE(playSession.gameEnded);
    EXPECT_EQ(sink.copied, (GameRecord{GameMode::Classic, 42, 3, 18, 65, 0, 0}));
}

TEST_F(GameResult, ASnapshotCopiesStateAndSessionTogether) {
    stepDown();
    const PlaySnapshot snapshot = snapshotPlay();
    EXPECT_TRUE(snapshot.game.menuVisible);
    EXPECT_EQ(snapshot.game.linesCleared, 42u);
    EXPECT_TRUE(snapshot.session.gameEnded);
    EXPECT_EQ(snapshot.session.lastResult, playSession.lastResult);
}

}  // namespace
