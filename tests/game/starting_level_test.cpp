// The starting level the player chose: a new game starts there, with the
// lamps of every level up to it and that level's gravity, and its rows
// raise it only past a threshold above it.
#include <gtest/gtest.h>

#include <array>

#include "game/animation_ticks.h"
#include "game/piece_lifecycle.h"
#include "game_fixture.h"

namespace {

class StartingLevel : public GameTest {
  protected:
    void TearDown() override {
        setStartingLevel(kFirstStartingLevel);
        GameTest::TearDown();
    }

    // Clears one row that brings the game's count to `rows`.
    static void clearRowReaching(std::uint32_t rows) {
        gameState.linesCleared = rows - 1;
        fillRow(20);
        clearFullRows();
    }
};

using Lamps = std::array<bool, 7>;

TEST_F(StartingLevel, ANewGameStartsAtItWithTheLampsUpToIt) {
    const struct {
        int chosen;
        int level;
        Lamps lamps;
    } cases[] = {
        {1, 1, {true, false, false, false, false, false, false}},
        {4, 4, {true, true, true, true, false, false, false}},
        {7, 7, {true, true, true, true, true, true, true}},
        {0, 1, {true, false, false, false, false, false, false}},
        {9, 7, {true, true, true, true, true, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        setStartingLevel(c.chosen);
        newGame();
        EXPECT_EQ(gameState.level, c.level);
        EXPECT_EQ(gameState.levelLamps, c.lamps);
        EXPECT_EQ(gameState.linesCleared, 0u);
    }
}

TEST_F(StartingLevel, RowsRaiseItOnlyPastAThresholdAboveIt) {
    setStartingLevel(4);
    newGame();
    clearRowReaching(10);
    EXPECT_EQ(gameState.level, 4) << "the threshold of level 2 does not lower the game";
    clearRowReaching(60);
    EXPECT_EQ(gameState.level, 4);
    clearRowReaching(100);
    EXPECT_EQ(gameState.level, 5);
    EXPECT_EQ(gameState.levelLamps, (Lamps{true, true, true, true, true, false, false}));
}

TEST_F(StartingLevel, TheGameFallsAtTheGravityOfItsLevel) {
    setStartingLevel(3);
    newGame();
    gameState.menuVisible = false;
    clearWell();
    placePiece(4, 5, 5);
    runTick(slowTick);
    EXPECT_EQ(gameState.pieceRow, 5) << "level 1's timer does not act";
    runTick(gravityTick3);
    EXPECT_EQ(gameState.pieceRow, 6);
}

}  // namespace
