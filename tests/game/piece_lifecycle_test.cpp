/*
 * Checks the rules a piece follows from its spawn to the end of the game, along with the row
 * clearing and levels that hang on its lock. The tests write a position into the shared gameState,
 * directly or through the fixture's helpers, call the lifecycle functions without keys or ticks,
 * and read back the fields, cells and recorded effects. A step or drop that locks carries on
 * within the same call: it clears full rows, flips the stack in Challenge and spawns the next
 * piece. Checks after it therefore see the new piece, and the old one only as tiles in the board.
 */
#include <gtest/gtest.h>

#include "game/collision.h"
#include "game/piece_catalogue.h"
#include "game/piece_lifecycle.h"
#include "game/random_generator.h"
#include "game_fixture.h"

namespace {

using PieceLifecycle = GameTest;

TEST_F(PieceLifecycle, NewGameBuildsOnlyTheWallsAndResetsTheCount) {
    // Spoils what a new game has to reset, so that a field left alone would show.
    gameState.linesCleared = 77;
    gameState.level = 5;
    gameState.levelLamps.fill(true);
    setCell(4, 12, 6);
    newGame();
    for (int column = 0; column < kBoardColumns; ++column) {
        for (int row = 0; row < kBoardRows; ++row) {
            // The frame is columns 0 and 11 and rows 0 and 21. The two upper bounds matter because
            // the board is larger than the frame: (12, 0) is in row 0 but must be empty.
            const bool wall =
                (column == 0 || column == 11 || row == 0 || row == 21) && column <= 11 && row <= 21;
            EXPECT_EQ(cellAt(column, row), wall ? kWallTile : kEmptyTile) << column << "," << row;
        }
    }
    EXPECT_EQ(gameState.linesCleared, 0u);
    EXPECT_EQ(gameState.level, 1);
    EXPECT_EQ(gameState.levelLamps,
              (std::array<bool, 7>{true, false, false, false, false, false, false}));
    EXPECT_EQ(gameState.pieceColumn, 5);
    EXPECT_EQ(gameState.pieceRow, 1);
    EXPECT_LT(gameState.currentShape, kPieceTypeCount);
    EXPECT_EQ(gameState.previewCells, ShapeTable[static_cast<std::size_t>(gameState.nextPiece)]);
}

// The counterpart of the test above: mode, menu and view outlive newGame, so whoever starts a game
// must set the mode itself if it is to change.
TEST_F(PieceLifecycle, NewGameLeavesMenuModeAndViewFieldsAlone) {
    gameState.menuVisible = false;
    gameState.menuSelection = kMenuHelp;
    gameState.challengeMode = true;
    gameState.stackVisible = false;
    gameState.sceneSpin = 12.5f;
    gameState.soundOn = false;
    newGame();
    EXPECT_FALSE(gameState.menuVisible);
    EXPECT_EQ(gameState.menuSelection, kMenuHelp);
    EXPECT_TRUE(gameState.challengeMode);
    EXPECT_FALSE(gameState.stackVisible);
    EXPECT_EQ(gameState.sceneSpin, 12.5f);
    EXPECT_FALSE(gameState.soundOn);
}

TEST_F(PieceLifecycle, EverySpawnCopiesTheNextPieceIntoThePreview) {
    for (int spawn = 0; spawn < 40; ++spawn) {
        // Read before the spawn, which makes this piece the current one and draws another into
        // nextPiece.
        const int announced = gameState.nextPiece;
        clearWell();
        spawnNext();
        EXPECT_EQ(gameState.currentShape, announced);
        EXPECT_EQ(gameState.previewCells,
                  ShapeTable[static_cast<std::size_t>(gameState.nextPiece)]);
    }
}

TEST_F(PieceLifecycle, StepDownMovesARestingPieceOnlyOnTheNextStep) {
    placePiece(4, 5, 17);  // square on rows 17-18, stack starts at row 20
    // The gap at column 1 keeps row 20 from being full, so the lock below clears nothing and the
    // tiles stay where they are checked.
    fillRow(20, 1);
    stepDown();
    EXPECT_EQ(gameState.pieceRow, 18);
    EXPECT_EQ(cellAt(5, 19), kEmptyTile) << "a step that moves never locks";
    stepDown();
    // The square locked on rows 18 and 19 as tile 6; its shape number is 4, and a tile is the
    // piece number plus 2. The piece fields already describe the next piece, at its spawn place
    // (5, 1).
    EXPECT_EQ(cellAt(5, 18), 6);
    EXPECT_EQ(cellAt(6, 19), 6);
    EXPECT_EQ(gameState.pieceColumn, 5);
    EXPECT_EQ(gameState.pieceRow, 1);
}

TEST_F(PieceLifecycle, HardDropLocksAtTheBottomAndARestingPieceWhereItIs) {
    // Shape 0 is the flat bar, covering its own column and the three to the right: 3 to 6. That
    // leaves row 20 unfilled, and columns 1 and 2 free for the square below.
    placePiece(0, 3, 2);
    hardDrop();
    for (int column = 3; column <= 6; ++column) {
        EXPECT_EQ(cellAt(column, 20), 2);
    }
    placePiece(4, 1, 19);  // resting on the floor already
    hardDrop();
    EXPECT_EQ(cellAt(1, 19), 6);
    EXPECT_EQ(cellAt(2, 20), 6);
}

TEST_F(PieceLifecycle, ShiftMovesOneColumnOnlyWhereThePieceFits) {
    placePiece(4, 2, 5);
    shiftPiece(-1);
    EXPECT_EQ(gameState.pieceColumn, 1);
    // At column 1 the square touches the wall in column 0, so this shift is refused and the column
    // stays as it was.
    shiftPiece(-1);
    EXPECT_EQ(gameState.pieceColumn, 1);
    shiftPiece(+1);
    EXPECT_EQ(gameState.pieceColumn, 2);
    EXPECT_TRUE(effects().empty());
}

TEST_F(PieceLifecycle, NoWallKick) {
    // The upright bar, shape 7, stands one column right of pieceColumn, and turned flat it covers
    // pieceColumn to pieceColumn + 3. From 0 it would lie in the left wall, from 8 it would reach
    // column 11, and from 9 it would go beyond. The turn is refused and the piece is not pushed
    // aside to make room.
    for (int column : {0, 8, 9}) {
        placePiece(7, column, 5);
        rotatePiece();
        EXPECT_EQ(gameState.currentShape, 7) << column;
        EXPECT_EQ(gameState.pieceColumn, column);
    }
    // Flat from column 1 the bar covers 1 to 4, all inside the well, so the same turn succeeds.
    placePiece(7, 1, 5);
    rotatePiece();
    EXPECT_EQ(gameState.currentShape, 0);
}

TEST_F(PieceLifecycle, EveryTurnTriedPlaysTheTurnSound) {
    placePiece(4, 5, 5);
    rotatePiece();  // the square does not turn
    placePiece(7, 9, 5);
    rotatePiece();  // refused by the wall
    placePiece(1, 5, 5);
    rotatePiece();  // turns
    EXPECT_EQ(gameState.currentShape, 8);
    EXPECT_EQ(effects(), (std::vector<Effect>{effect::Turn{}, effect::Turn{}, effect::Turn{}}));
}

TEST_F(PieceLifecycle, TwoSeparateFullRowsGoInOneLock) {
    // The gaps at columns 2, 3 and 4 keep these rows from clearing and tell them apart afterwards.
    // Only 18 and 20 are full.
    fillRow(16, 2, 3);
    fillRow(17, 3, 4);
    fillRow(18);
    fillRow(19, 4, 5);
    fillRow(20);
    const auto before = wellRows();
    // The square is locked in mid-air on rows 3 and 4. Two cleared rows bring it down to 5 and 6,
    // so rows 1 and 2 must be empty below.
    placePiece(4, 5, 3);
    lockPiece();
    clearFullRows();
    const auto after = wellRows();
    // A row falls by the number of full rows beneath it: 19 has one and moves to 20, while 17 and
    // 16 have two and move to 19 and 18.
    EXPECT_EQ(after[20], before[19]);
    EXPECT_EQ(after[19], before[17]);
    EXPECT_EQ(after[18], before[16]);
    EXPECT_EQ(after[1], "#..........#");
    EXPECT_EQ(after[2], "#..........#");
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[21], before[21]);
    EXPECT_EQ(gameState.linesCleared, 2u);
    // One effect for each cleared row, not one for the lock.
    EXPECT_EQ(count(effect::RowsCleared{}), 2);
}

TEST_F(PieceLifecycle, FourFullRowsUnderAStackMoveItDownByFour) {
    for (int row = 13; row <= 16; ++row) {
        // Rows 13 to 16 get gaps at columns 1 to 4 and tiles 5 to 8, so they differ from each
        // other and none is full. Row 13 must end up at 17, and 16 at 20.
        fillRow(row, row - 12, static_cast<TileId>(row - 8));
    }
    for (int row = 17; row <= 20; ++row) {
        fillRow(row);
    }
    const auto before = wellRows();
    clearFullRows();
    const auto after = wellRows();
    for (int row = 17; row <= 20; ++row) {
        EXPECT_EQ(after[row], before[row - 4]) << row;
    }
    for (int row = 1; row <= 4; ++row) {
        EXPECT_EQ(after[row], "#..........#") << row;
    }
    EXPECT_EQ(gameState.linesCleared, 4u);
}

// The row above row 1 is the top wall. Copying it down like any other row would fill the well's
// first row with wall, so row 1 has to come out empty.
TEST_F(PieceLifecycle, ClearingRowOneBringsNoWallIntoTheWell) {
    fillRow(1);
    clearFullRows();
    EXPECT_EQ(wellRows()[1], "#..........#");
    EXPECT_EQ(wellRows()[0], "############");
}

// The first two fields set up a clear, the last two are what it must leave behind.
struct LevelCase {
    std::uint32_t linesBefore;
    int rowsCleared;
    int level;
    std::array<bool, 7> lamps;
};

TEST_F(PieceLifecycle, LevelsRiseAtTheirThresholds) {
    // Each case starts at level 1, whatever its count, so {99, 1} has to go straight to level 5
    // with five lamps: the level follows the total and doesn't rise by one per clear. {9, 2} and
    // {58, 3} jump over 10 and 60 to 11 and 61, {28, 1} stops at 29, one short of level 3, and
    // {400, 4} stays at the top level.
    const LevelCase cases[] = {
        {9, 2, 2, {true, true, false, false, false, false, false}},
        {28, 1, 2, {true, true, false, false, false, false, false}},
        {29, 1, 3, {true, true, true, false, false, false, false}},
        {58, 3, 4, {true, true, true, true, false, false, false}},
        {99, 1, 5, {true, true, true, true, true, false, false}},
        {149, 1, 6, {true, true, true, true, true, true, false}},
        {209, 1, 7, {true, true, true, true, true, true, true}},
        {400, 4, 7, {true, true, true, true, true, true, true}},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.linesBefore);
        newGame();
        // Lamps and level as the earlier thresholds left them.
        gameState.linesCleared = c.linesBefore;
        // Fills the lowest rows: 3 rows to clear means 18, 19 and 20.
        for (int row = 21 - c.rowsCleared; row <= 20; ++row) {
            fillRow(row);
        }
        clearFullRows();
        EXPECT_EQ(gameState.linesCleared,
                  c.linesBefore + static_cast<std::uint32_t>(c.rowsCleared));
        EXPECT_EQ(gameState.level, c.level);
        EXPECT_EQ(gameState.levelLamps, c.lamps);
    }
}

class LevelThresholds : public GameTest {
  protected:
    // The level after one row cleared that brings the count to `rows`, from
    // a fresh game; the lamps lit are the levels reached.
    static int levelAtRowCount(std::uint32_t rows) {
        newGame();
        // The clear below adds the last row. The count is unsigned, so rows must be at least 1, or
        // this would wrap around.
        gameState.linesCleared = rows - 1;
        fillRow(20);
        clearFullRows();
        EXPECT_EQ(gameState.linesCleared, rows);
        for (std::size_t lamp = 0; lamp < gameState.levelLamps.size(); ++lamp) {
            // Lamp indexes start at 0 and levels at 1: at level 3 the lamps 0, 1 and 2 are lit.
            EXPECT_EQ(gameState.levelLamps[lamp], static_cast<int>(lamp) < gameState.level)
                << "lamp " << lamp;
        }
        return gameState.level;
    }
};

TEST_F(LevelThresholds, EachLevelBeginsAtItsThresholdAndNotOneRowSooner) {
    const struct {
        std::uint32_t threshold;
        int level;
    } cases[] = {{10, 2}, {30, 3}, {60, 4}, {100, 5}, {150, 6}, {210, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.threshold);
        // For 30 this clears the 29th row, which must leave level 2; the next line clears the 30th
        // in a new game and must give level 3.
        EXPECT_EQ(levelAtRowCount(c.threshold - 1), c.level - 1) << "one row short";
        EXPECT_EQ(levelAtRowCount(c.threshold), c.level) << "at the threshold";
    }
}

TEST_F(PieceLifecycle, ChallengeLocksToggleTheStackWithOrWithoutFullRows) {
    gameState.challengeMode = true;
    placePiece(4, 1, 19);
    stepDown();  // locks, no full row
    EXPECT_FALSE(gameState.stackVisible);
    fillRow(20, 4);
    // The upright bar stands in column 4 on rows 17 to 20, so it is already at the bottom and the
    // drop locks it in the gap. This second lock shows the stack that the first one hid.
    placePiece(7, 3, 17);
    hardDrop();  // fills the gap in row 20
    EXPECT_EQ(gameState.linesCleared, 1u);
    EXPECT_TRUE(gameState.stackVisible);
}

TEST_F(PieceLifecycle, ClassicLocksNeverTouchTheStackFlag) {
    placePiece(4, 1, 19);
    stepDown();
    EXPECT_TRUE(gameState.stackVisible);
}

class GameOver : public GameTest {
  protected:
    // A Challenge game with its board shown and the menu hidden, whose next
    // lock ends it.
    void SetUp() override {
        // The base setup comes first, so that the layout and the fields below are written over its
        // state and not reset by it.
        GameTest::SetUp();
        layOutTheLastLock();
        gameState.menuVisible = false;
        gameState.menuSelection = kMenuChallenge;
        gameState.challengeMode = true;
        gameState.stackVisible = true;
        gameState.sceneSpin = 40.0f;
        gameState.linesCleared = 42;
        gameState.level = 3;
        gameState.levelLamps = {true, true, true, false, false, false, false};
    }
};

TEST_F(GameOver, ShowsTheMenuAndTheBoardAndKeepsTheGame) {
    // One step runs the whole end: the square locks, the Challenge lock hides the stack, the next
    // piece spawns at (5, 1) onto the stack, and the game over shows the stack and the menu.
    stepDown();
    EXPECT_TRUE(gameState.menuVisible);
    EXPECT_TRUE(gameState.stackVisible) << "the lock hid it, the game over shows it";
    EXPECT_EQ(gameState.sceneSpin, 0.0f);
    EXPECT_EQ(gameState.menuSelection, kMenuChallenge);
    EXPECT_TRUE(gameState.challengeMode);
    EXPECT_EQ(gameState.linesCleared, 42u);
    EXPECT_EQ(gameState.level, 3);
    EXPECT_EQ(gameState.levelLamps,
              (std::array<bool, 7>{true, true, true, false, false, false, false}));
    EXPECT_EQ(cellAt(1, 1), 6);
    EXPECT_EQ(gameState.pieceColumn, 5);
    EXPECT_EQ(gameState.pieceRow, 1);
    EXPECT_FALSE(pieceFits(0, 0)) << "the new piece overlaps the stack";
}

TEST_F(GameOver, AResumedPieceLocksIntoTheEmptyCellsOfItsFrame) {
    stepDown();
    ASSERT_TRUE(gameState.menuVisible);
    gameState.menuVisible = false;  // resumed without a new game
    placePiece(4, 5, 1);            // overlaps (5, 1) and (6, 1)
    stepDown();
    // Of the square's four cells only (5, 2) and (6, 2) were empty and take its tile 6. The two in
    // row 1 keep tile 5 from the stack.
    EXPECT_EQ(cellAt(5, 1), 5) << "a taken cell keeps its tile";
    EXPECT_EQ(cellAt(6, 1), 5);
    EXPECT_EQ(cellAt(5, 2), 6);
    EXPECT_EQ(cellAt(6, 2), 6);
    EXPECT_TRUE(gameState.menuVisible) << "the next piece ends the game again at once";
}

TEST_F(PieceLifecycle, SoundOffPlaysNothingAndChangesNothingElse) {
    gameState.soundOn = false;
    // The gap at column 5 is where the upright bar from column 4 falls, so the drop completes row
    // 20. With sound on, the turn and the cleared row would both leave effects.
    fillRow(20, 5);
    placePiece(7, 4, 10);
    rotatePiece();
    EXPECT_EQ(gameState.currentShape, 0);
    placePiece(7, 4, 10);
    hardDrop();
    EXPECT_EQ(gameState.linesCleared, 1u);
    EXPECT_TRUE(effects().empty());
}

TEST_F(PieceLifecycle, NewGameSeedsFromTheSeedSource) {
    newGame();
    const int first = gameState.currentShape;
    const int second = gameState.nextPiece;
    std::vector<int> draws;
    draws.reserve(8);
    // A new game has already drawn its two pieces. These eight draws go on from there, so the
    // repeat below shows that the whole sequence restarts and not just the first two pieces. It
    // holds because the seed source gives both games the same seed.
    for (int i = 0; i < 8; ++i) {
        draws.push_back(drawRandom());
    }
    newGame();
    EXPECT_EQ(gameState.currentShape, first);
    EXPECT_EQ(gameState.nextPiece, second);
    for (int expected : draws) {
        EXPECT_EQ(drawRandom(), expected);
    }
}

}  // namespace
