// The card with a game's result: which game overs show it, how it holds the
// menu behind it, and the key press that closes it.
#include <gtest/gtest.h>

#include "game/animation_ticks.h"
#include "game/keyboard.h"
#include "game/piece_lifecycle.h"
#include "game/play_session.h"
#include "game/virtual_keys.h"
#include "game_fixture.h"

namespace {

class ResultCard : public GameTest {
  protected:
    // A game in play whose next lock ends it, under the conditions; the
    // highlight on Challenge, so that a key acting on the menu shows.
    void endAGameUnder(const Conditions& conditions, bool classicView = false) {
        restartUnder(conditions);
        playSession.classicView = classicView;
        layOutTheLastLock();
        gameState.menuSelection = kMenuChallenge;
        stepDown();
        ASSERT_TRUE(playSession.gameEnded);
    }
};

TEST_F(ResultCard, StandsAfterAGameOverOnTheBoardOutsideTheClassicView) {
    struct Case {
        const char* what;
        Conditions conditions;
        bool classicView;
        bool shown;
    };
    const Case cases[] = {
        {"playing", {}, false, true},
        {"playing unfocused", {.unfocused = true}, false, true},
        {"help over play", {.help = true}, false, false},
        {"playing in the classic view", {}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        endAGameUnder(c.conditions, c.classicView);
        EXPECT_EQ(playSession.resultCardShown, c.shown);
        EXPECT_TRUE(gameState.menuVisible) << "the menu waits behind the card";
    }
}

// Whatever the key, its press closes the card and does nothing else: the
// menu is then as a game over leaves it.
TEST_F(ResultCard, APressClosesItAndDoesNothingElse) {
    for (const int key : {vk::Return, vk::Escape, vk::Down, vk::Up, vk::Space, vk::KeyM, vk::Pause,
                          vk::Tab, vk::letter('A'), 300}) {
        SCOPED_TRACE(key);
        endAGameUnder({});
        const GameState before = gameState;
        const PlaySession sessionBefore = playSession;
        tap(key);
        EXPECT_FALSE(playSession.resultCardShown);
        GameState expected = before;
        if (key < kKeyCodeCount) {
            expected.keyState[static_cast<std::size_t>(key)] = false;
        }
        EXPECT_EQ(fieldsOf(gameState), fieldsOf(expected));
        EXPECT_EQ(playSession.paused, sessionBefore.paused);
        EXPECT_EQ(playSession.panelVisible, sessionBefore.panelVisible);
        EXPECT_EQ(playSession.gameNumber, sessionBefore.gameNumber);
    }
}

// The scene turned while the card stood (the menu's spin runs behind it);
// the menu comes square, as at the game over itself.
TEST_F(ResultCard, ClosingItStandsTheMenuSquare) {
    endAGameUnder({});
    for (int tick = 0; tick < 50; ++tick) {
        runTick(fastTick);
    }
    ASSERT_GT(gameState.sceneSpin, 0.0f);
    tap(vk::letter('A'));
    EXPECT_EQ(gameState.sceneSpin, 0.0f);
}

// A key held when the game ended repeats without closing the card, and its
// repeats do not reach the menu behind it.
TEST_F(ResultCard, AHeldKeysRepeatsLeaveItStanding) {
    restartUnder({});
    layOutTheLastLock();
    press(vk::Down);  // locks the square and ends the game
    ASSERT_TRUE(playSession.resultCardShown);
    const std::int8_t selection = gameState.menuSelection;
    press(vk::Down);
    press(vk::Down);
    EXPECT_TRUE(playSession.resultCardShown);
    EXPECT_EQ(gameState.menuSelection, selection);
    release(vk::Down);
    tap(vk::Down);
    EXPECT_FALSE(playSession.resultCardShown);
    EXPECT_EQ(gameState.menuSelection, selection);
}

// After the card the menu acts as ever: Escape resumes the ended game, whose
// next game over goes straight to the menu, with no second card.
TEST_F(ResultCard, AResumedGameThatEndsAgainShowsNone) {
    endAGameUnder({});
    tap(vk::Escape);
    tap(vk::Escape);
    ASSERT_FALSE(gameState.menuVisible);
    placePiece(4, 5, 1);
    stepDown();
    EXPECT_TRUE(gameState.menuVisible);
    EXPECT_FALSE(playSession.resultCardShown);
}

// Enter held while a drop ends the game starts the next game within the
// same key event, as it does without the card, and the new game has none.
TEST_F(ResultCard, ANewGameHasNone) {
    startPlaying();
    layOutTheLastLock();
    gameState.menuSelection = kMenuClassic;
    press(vk::Return);
    press(vk::Space);
    EXPECT_EQ(playSession.gameNumber, 2u);
    EXPECT_FALSE(playSession.resultCardShown);
    EXPECT_FALSE(gameState.menuVisible);
}

}  // namespace
