/*
 * Checks what one run of each timer action does to the game state: menu blinking, help colours and
 * angles, scene spin, the shape showcase and the fall of the piece. The fixture gives each test a
 * fresh game with the menu up, and startPlaying switches to a square at (5, 5) where a fall has to
 * be seen. Ticks are called by hand, so no real time passes and the results follow from the number
 * of calls. Some actions do two jobs, as the slow and the fast tick also drive gravity at one
 * level each.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "game/animation_ticks.h"
#include "game_fixture.h"

namespace {

using AnimationTicks = GameTest;

using Blink = std::array<bool, 4>;

TEST_F(AnimationTicks, TheHighlightedItemBlinksAndTheOthersStayShown) {
    EXPECT_EQ(gameState.menuBlink, (Blink{false, false, false, false}));
    runTick(blinkTick);
    // The highlighted item is toggled and the others are set to shown. Starting from all hidden,
    // both steps give true, and the next tick hides item 1 alone.
    EXPECT_EQ(gameState.menuBlink, (Blink{true, true, true, true}));
    runTick(blinkTick);
    EXPECT_EQ(gameState.menuBlink, (Blink{false, true, true, true}));
    gameState.menuSelection = kMenuChallenge;  // moved while item 1 is hidden
    runTick(blinkTick);
    // Item 1 has to come back once it loses the highlight, while item 2 takes over the toggling
    // and goes from shown to hidden.
    EXPECT_EQ(gameState.menuBlink, (Blink{true, false, true, true}));
    runTick(blinkTick);
    EXPECT_EQ(gameState.menuBlink, (Blink{true, true, true, true}));
}

TEST_F(AnimationTicks, BlinkLeavesAnOutOfRangeSelectionAlone) {
    // A mixed pattern reveals both a toggle and a setting to shown. Selections count from 1, so 0
    // names no item.
    gameState.menuBlink = {true, false, true, false};
    gameState.menuSelection = 0;
    runTick(blinkTick);
    EXPECT_EQ(gameState.menuBlink, (Blink{true, false, true, false}));
}

TEST_F(AnimationTicks, HelpColourChangesOnlyWhileHelpIsHighlighted) {
    runTick(blinkTick);
    // This tick ran with another item highlighted, so the colour must still be as it began.
    EXPECT_EQ(gameState.helpColour, (std::array<float, 3>{0, 0, 0}));
    gameState.menuSelection = kMenuHelp;
    // Fifty ticks give 150 components out of at most 100 possible values. More than 30 different
    // ones show that the colour keeps changing.
    std::set<float> seen;
    for (int tick = 0; tick < 50; ++tick) {
        runTick(blinkTick);
        for (float component : gameState.helpColour) {
            const double hundredths = component * 100.0;
            EXPECT_NEAR(hundredths, std::round(hundredths), 1e-4);
            EXPECT_GE(component, 0.0f);
            EXPECT_LE(component, 0.99f);
            // An exact comparison: the component must be a whole number of hundredths multiplied
            // in double and only then narrowed to float.
            EXPECT_EQ(component, static_cast<float>(std::round(hundredths) * 0.01));
            seen.insert(component);
        }
    }
    EXPECT_GT(seen.size(), 30u);
}

TEST_F(AnimationTicks, SlowTickDrawsTargetsOnlyOnTheHelpScreen) {
    runTick(slowTick);
    // With the help screen hidden the targets stay at their initial zeros, so later values come
    // from the ticks that follow.
    EXPECT_EQ(gameState.helpTargets, (std::array<float, 3>{0, 0, 0}));
    gameState.helpVisible = true;
    std::set<float> seen;
    for (int tick = 0; tick < 20; ++tick) {
        runTick(slowTick);
        for (float target : gameState.helpTargets) {
            EXPECT_EQ(target, std::floor(target));
            EXPECT_GE(target, 0.0f);
            EXPECT_LE(target, 99.0f);
            seen.insert(target);
        }
    }
    EXPECT_GT(seen.size(), 10u);
}

TEST_F(AnimationTicks, AnglesDriftTowardTheirTargetsAndStepAcrossThem) {
    gameState.helpVisible = true;
    gameState.helpAngles = {50.0f, 10.0f, 20.0f};
    gameState.helpTargets = {50.0f, 11.0f, 0.0f};
    runTick(fastTick);
    // Each angle moves 0.3 per tick towards its target. One that already equals its target steps
    // down, from 50 to 49.7, and the next tick brings it up again, so it swings about the target
    // and does not rest.
    EXPECT_FLOAT_EQ(gameState.helpAngles[0], 49.7f);
    EXPECT_FLOAT_EQ(gameState.helpAngles[1], 10.3f);
    EXPECT_FLOAT_EQ(gameState.helpAngles[2], 19.7f);
    runTick(fastTick);
    EXPECT_FLOAT_EQ(gameState.helpAngles[0], 50.0f);
    gameState.helpVisible = false;
    runTick(fastTick);
    // With help hidden the angles stand still, although this one would otherwise step down again.
    EXPECT_FLOAT_EQ(gameState.helpAngles[0], 50.0f);
}

TEST_F(AnimationTicks, TheSceneSpinsWhileTheMenuIsUpOrTheWindowUnfocused) {
    struct Case {
        bool menu;
        bool unfocused;
        float spin;
    };
    for (const Case c :
         {Case{true, false, 1.6f}, Case{false, true, 1.6f}, Case{false, false, 0.0f}}) {
        gameState.sceneSpin = 0.0f;
        gameState.menuVisible = c.menu;
        gameState.unfocused = c.unfocused;
        // The fast tick is also the gravity of level 7, so level 1 keeps the piece out of this
        // test.
        gameState.level = 1;
        runTick(fastTick);
        runTick(fastTick);
        // Two ticks of 0.8 degrees make 1.6.
        EXPECT_FLOAT_EQ(gameState.sceneSpin, c.spin);
    }
}

TEST_F(AnimationTicks, TheSpinIsNeverWrapped) {
    // The menu is still up from the fixture, so the scene spins: 359.9 + 0.8 gives 360.7 and not
    // 0.7.
    gameState.sceneSpin = 359.9f;
    runTick(fastTick);
    EXPECT_FLOAT_EQ(gameState.sceneSpin, 360.7f);
}

TEST_F(AnimationTicks, TheShowcaseStepsThroughNineShapesOnTheHelpScreen) {
    gameState.helpShape = 8;
    runTick(showcaseTick);
    EXPECT_EQ(gameState.helpShape, 8) << "help screen not shown";
    gameState.helpVisible = true;
    runTick(showcaseTick);
    // The shapes run from 0 to 8, so the step after 8 returns to 0.
    EXPECT_EQ(gameState.helpShape, 0);
    for (int expected = 1; expected <= 8; ++expected) {
        runTick(showcaseTick);
        EXPECT_EQ(gameState.helpShape, expected);
    }
}

using GravityTick = void (*)();

TEST_F(AnimationTicks, EachLevelFallsOnlyOnItsOwnTimer) {
    // Ordered by level, so that ticks[level - 1] is the timer that moves the piece at that level.
    const GravityTick ticks[] = {slowTick,     gravityTick2, gravityTick3, gravityTick4,
                                 gravityTick5, gravityTick6, fastTick};
    for (int level = 1; level <= 7; ++level) {
        for (int tick = 1; tick <= 7; ++tick) {
            // Puts the square back in row 5 for each of the 49 pairs, so one fall reads as row 6
            // and none as row 5.
            startPlaying(level);
            ticks[tick - 1]();
            EXPECT_EQ(gameState.pieceRow, tick == level ? 6 : 5) << level << "/" << tick;
        }
    }
}

TEST_F(AnimationTicks, GravityWaitsWhileTheMenuIsUpOrTheWindowUnfocused) {
    startPlaying(3);
    gameState.menuVisible = true;
    runTick(gravityTick3);
    gameState.menuVisible = false;
    gameState.unfocused = true;
    runTick(gravityTick3);
    EXPECT_EQ(gameState.pieceRow, 5);
    gameState.unfocused = false;
    runTick(gravityTick3);
    // One row down, not three: the ticks that passed while the game waited are not made up for.
    EXPECT_EQ(gameState.pieceRow, 6);
}

TEST_F(AnimationTicks, HelpOverPlayDrawsTargetsAndStillFalls) {
    startPlaying(1);
    gameState.helpVisible = true;
    // Level 1 falls on the slow tick, which also draws the help targets, so a single call must do
    // both.
    runTick(slowTick);
    EXPECT_EQ(gameState.pieceRow, 6);
    EXPECT_NE(gameState.helpTargets, (std::array<float, 3>{0, 0, 0}));
}

}  // namespace
