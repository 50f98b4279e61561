// The player's pause: where it can be taken, what it holds, and how it meets
// the menu, the focus and a new game.
#include <gtest/gtest.h>

#include "game/animation_ticks.h"
#include "game/keyboard.h"
#include "game/piece_lifecycle.h"
#include "game/play_session.h"
#include "game/tick_count.h"
#include "game/virtual_keys.h"
#include "game_fixture.h"

namespace {

using TickAction = void (*)();

// Slow and fast tick stand here once each, though they are also the gravity of levels 1 and 7
// below. A test that runs this list once therefore runs one fast tick.
constexpr TickAction kAllTicks[] = {blinkTick,    slowTick,     gravityTick2,
                                    gravityTick3, gravityTick4, gravityTick5,
                                    gravityTick6, fastTick,     showcaseTick};

// The gravity tick of each level 1..7, in level order.
constexpr TickAction kGravityTicks[] = {slowTick,     gravityTick2, gravityTick3, gravityTick4,
                                        gravityTick5, gravityTick6, fastTick};

class Pause : public GameTest {
  protected:
    // Playing the square at (5, 5), paused.
    static void startPaused(int level = 1) {
        // A failed ASSERT returns from this helper only, not from the test that called it, which
        // would run on without the pause.
        startPlaying(level);
        tap(vk::Pause);
        ASSERT_TRUE(pausedInPlay());
    }

    // The row alone would not prove that nothing locked. A hard drop from here would leave the
    // square on rows 19 and 20, so (5, 20) is checked too.
    static void expectSquareAt55() {
        EXPECT_EQ(gameState.pieceColumn, 5);
        EXPECT_EQ(gameState.pieceRow, 5);
        EXPECT_EQ(gameState.currentShape, 4);
        EXPECT_EQ(cellAt(5, 20), kEmptyTile) << "nothing was dropped";
    }
};

TEST_F(Pause, TogglesOnlyWhileTheMenuIsHidden) {
    struct Case {
        const char* what;
        Conditions conditions;
        bool pauses;
    };
    // The menu alone decides: help over play can be paused, help opened from the menu can't, and a
    // lost focus makes no difference.
    const Case cases[] = {
        {"menu", {.menu = true}, false},
        {"help", {.menu = true, .help = true}, false},
        {"playing", {}, true},
        {"help over play", {.help = true}, true},
        {"playing without focus", {.unfocused = true}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restartUnder(c.conditions);
        tap(vk::Pause);
        EXPECT_EQ(playSession.paused, c.pauses);
        EXPECT_EQ(gameState.menuVisible, c.conditions.menu);
        EXPECT_EQ(gameState.helpVisible, c.conditions.help);
        // In the menu cases this tap must do nothing again, in the others it lifts the pause. Both
        // end unpaused.
        tap(vk::Pause);
        EXPECT_FALSE(playSession.paused);
    }
}

TEST_F(Pause, GravityStopsAtEveryLevelAndResumesWithThePause) {
    for (int level = 1; level <= 7; ++level) {
        SCOPED_TRACE(level);
        startPaused(level);
        // Index level - 1, so level 3 runs gravityTick3. The same tick is run again after the
        // resume and must then move the piece from row 5 to 6, which proves that the pause held it
        // and not a tick of the wrong level.
        kGravityTicks[level - 1]();
        EXPECT_EQ(gameState.pieceRow, 5);
        tap(vk::Pause);
        kGravityTicks[level - 1]();
        EXPECT_EQ(gameState.pieceRow, 6);
    }
}

TEST_F(Pause, PieceKeysDoNothingAndActAgainOnceResumed) {
    struct Case {
        int key;
        int column;
        int row;
    };
    // Where the square from (5, 5) stands after the resumed key. Up leaves it there since the
    // square has no turn; Space locks it, so (5, 1) is the spawn place of the next piece.
    const Case cases[] = {
        {vk::Down, 5, 6}, {vk::Left, 4, 5}, {vk::Right, 6, 5}, {vk::Up, 5, 5}, {vk::Space, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        startPaused();
        // Empties the record after the setup, so that what is checked below comes from the key
        // alone.
        clearEffects();
        tap(c.key);
        expectSquareAt55();
        EXPECT_TRUE(effects().empty()) << "not even the turn sound";
        tap(vk::Pause);
        tap(c.key);
        EXPECT_EQ(gameState.pieceColumn, c.column);
        EXPECT_EQ(gameState.pieceRow, c.row);
    }
}

// A press also acts for the keys still held. Left moves the square from column 5 to 4; the press
// that pauses must not move it again; the press that resumes does, to column 3. Left is never
// released, so the last move can only come from the held key.
TEST_F(Pause, AKeyHeldWhilePausingDoesNotActOnThePressThatPauses) {
    startPlaying();
    press(vk::Left);
    press(vk::Pause);
    EXPECT_EQ(gameState.pieceColumn, 4) << "only Left's own press moved it";
    release(vk::Pause);
    press(vk::Pause);
    EXPECT_EQ(gameState.pieceColumn, 3) << "resumed, the held key acts again";
}

TEST_F(Pause, NoTickChangesTheStateWhileThePauseHoldsTheGame) {
    struct Case {
        const char* what;
        Conditions conditions;
        bool changes;
    };
    const Case cases[] = {
        {"paused play", {.paused = true}, false},
        {"paused help over play", {.help = true, .paused = true}, false},
        {"paused play without focus", {.unfocused = true, .paused = true}, false},
        {"play", {}, true},
        {"help over play", {.help = true}, true},
        {"play without focus", {.unfocused = true}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restartUnder(c.conditions);
        // Every tick has something to change: the help colour, targets, drift
        // and shape, the blink, the spin while unfocused, gravity at level 7.
        gameState.level = 7;
        gameState.menuSelection = kMenuHelp;
        gameState.helpTargets = {90.0f, 90.0f, 90.0f};
        // Taken after the setup writes above, so that only the ticks can make a difference.
        const auto before = fieldsOf(gameState);
        for (int round = 0; round < 3; ++round) {
            for (const TickAction tick : kAllTicks) {
                tick();
            }
        }
        // The unpaused cases guard the paused ones: they show that the same ticks do change the
        // state, so an unchanged state means that the pause held it. The fast tick counter is not
        // among these fields, as it runs on during a pause.
        EXPECT_EQ(fieldsOf(gameState) != before, c.changes);
    }
}

TEST_F(Pause, EscapeShowsTheMenuOverThePauseAndReturnsToIt) {
    startPaused(3);
    tap(vk::Escape);
    EXPECT_TRUE(gameState.menuVisible);
    EXPECT_TRUE(playSession.paused);
    // playSession.paused stays set under the menu, while pausedInPlay also wants the menu hidden.
    // The two differ only in this stretch of the test.
    EXPECT_FALSE(pausedInPlay());
    tap(vk::Down);
    EXPECT_EQ(gameState.menuSelection, kMenuChallenge) << "the menu keys work over the pause";
    // The gravity of level 3, the level started above, so it is the tick that could move this
    // piece. Its result is checked at the end of the test.
    gravityTick3();
    tap(vk::Pause);
    EXPECT_TRUE(playSession.paused) << "the pause key does nothing in the menu";
    tap(vk::Escape);
    EXPECT_FALSE(gameState.menuVisible);
    EXPECT_TRUE(pausedInPlay());
    gravityTick3();
    tap(vk::Left);
    // Covers everything since the pause: the gravity under the menu, the Down and Pause taps
    // there, and the gravity and Left after the return.
    expectSquareAt55();
}

TEST_F(Pause, TheHelpScreenOpenedOverThePauseReturnsToIt) {
    startPaused();
    tap(vk::Escape);
    gameState.menuSelection = kMenuHelp;
    tap(vk::Return);
    ASSERT_TRUE(gameState.helpVisible);
    // One Escape leaves both the help and the menu and lands in the paused game, not back in the
    // menu.
    tap(vk::Escape);
    EXPECT_FALSE(gameState.menuVisible);
    EXPECT_FALSE(gameState.helpVisible);
    EXPECT_TRUE(pausedInPlay());
}

TEST_F(Pause, TheNextGameEndsIt) {
    struct Case {
        const char* what;
        std::int8_t item;
    };
    for (const Case c : {Case{"classic", kMenuClassic}, Case{"challenge", kMenuChallenge}}) {
        SCOPED_TRACE(c.what);
        startPaused();
        tap(vk::Escape);
        gameState.menuSelection = c.item;
        tap(vk::Return);
        EXPECT_FALSE(gameState.menuVisible);
        EXPECT_FALSE(playSession.paused);
    }
    // The loop reaches the new game through the menu; this calls newGame directly, so it is
    // newGame itself that ends the pause.
    startPaused();
    newGame();
    EXPECT_FALSE(playSession.paused);
}

TEST_F(Pause, OutlastsALossOfFocus) {
    startPaused(2);
    onFocusLost();
    onFocusGained();
    EXPECT_TRUE(pausedInPlay());
    // Regaining the focus must not resume the game. The level 2 tick and a piece key would both
    // move the square if it did.
    gravityTick2();
    tap(vk::Right);
    expectSquareAt55();
}

TEST_F(Pause, SoundAndMenuKeysStillWork) {
    startPaused();
    tap(vk::KeyM);
    EXPECT_FALSE(gameState.soundOn);
    tap(vk::KeyM);
    EXPECT_TRUE(gameState.soundOn);
    tap(vk::Escape);
    EXPECT_TRUE(gameState.menuVisible);
}

// The clock the shell times its notices by counts every fast tick that
// runs, the pause's own, and no other tick.
TEST_F(Pause, TheTickCountCountsTheFastTicksAlone) {
    startPaused();
    // Measured as a difference, so ticks counted before this test don't matter.
    const std::uint64_t before = fastTicksSoFar();
    for (const TickAction tick : kAllTicks) {
        tick();
    }
    EXPECT_EQ(fastTicksSoFar(), before + 1);
}

}  // namespace
