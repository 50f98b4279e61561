/*
 * Checks whether the current piece may move by an offset or turn in place, against walls, floor
 * and stacked tiles. Each test places the piece by writing its orientation and position into the
 * game state, then asks without moving it. Positions name the corner of the shape's grid, not its
 * first filled cell.
 */
#include <gtest/gtest.h>

#include "game/collision.h"
#include "game/piece_catalogue.h"
#include "game_fixture.h"

namespace {

using Collision = GameTest;

TEST_F(Collision, EverySpawnOrientationFitsAtTheSpawnPointOfAFreshBoard) {
    for (int shape = 0; shape < kPieceTypeCount; ++shape) {
        placePiece(shape, 5, 1);
        EXPECT_TRUE(pieceFits(0, 0)) << shape;
    }
}

struct FitCase {
    const char* what;
    int orientation;
    int column;
    int row;
    int dx;
    int dy;
    bool fits;
};

TEST_F(Collision, WallsAndFloorStopThePiece) {
    // Orientation 7 stands one column right of its position, so column 0 puts it in well column 1
    // and 9 in column 10. The lying bar, orientation 0, starts at its position: at 7 it covers
    // columns 7 to 10, next to the wall in column 11.
    const FitCase cases[] = {
        {"standing bar in column 1 cannot go left", 7, 0, 5, -1, 0, false},
        {"T stem right in column 1 cannot go left", 15, 0, 5, -1, 0, false},
        {"standing bar in column 1 fits where it is", 7, 0, 5, 0, 0, true},
        {"standing bar in column 10 cannot go right", 7, 9, 5, +1, 0, false},
        {"standing bar in column 9 can go right", 7, 8, 5, +1, 0, true},
        {"lying bar on row 20 cannot go down", 0, 5, 20, 0, +1, false},
        {"lying bar on row 19 can go down", 0, 5, 19, 0, +1, true},
        {"square on rows 19-20 cannot go down", 4, 5, 19, 0, +1, false},
        {"lying bar at column 7 cannot go right", 0, 7, 5, +1, 0, false},
    };
    for (const FitCase& c : cases) {
        placePiece(c.orientation, c.column, c.row);
        EXPECT_EQ(pieceFits(c.dx, c.dy), c.fits) << c.what;
    }
}

TEST_F(Collision, StackCellsBlockLikeWalls) {
    placePiece(4, 5, 17);  // square over rows 17-18, columns 5-6
    // Lies right under the square's right half, so it stops the fall but not a step to the left.
    setCell(6, 19, 3);
    EXPECT_FALSE(pieceFits(0, +1));
    EXPECT_TRUE(pieceFits(-1, 0));
    // Lies beside the square's lower left cell, so now the step to the left is blocked as well.
    setCell(4, 18, 3);
    EXPECT_FALSE(pieceFits(-1, 0));
}

TEST_F(Collision, TurnsThatWouldCoverAWallOrTheFloorDoNotFit) {
    placePiece(0, 5, 20);
    EXPECT_FALSE(orientationFits(7)) << "standing bar would reach through the floor";
    // The bar stands in column 10; lying down it would cover 9 to 12, and 11 is the wall.
    placePiece(7, 9, 5);
    EXPECT_FALSE(orientationFits(0)) << "lying bar would cover the right wall";
    placePiece(7, 4, 5);
    EXPECT_TRUE(orientationFits(0));
}

TEST_F(Collision, EmptyShapeCellsAreNotLookedUp) {
    // Orientation 7 leaves column offset 0 empty: a tile planted there must
    // not block it.
    placePiece(7, 3, 5);
    for (int row = 5; row < 9; ++row) {
        setCell(3, row, 5);
    }
    EXPECT_TRUE(pieceFits(0, 0));
    // The lying bar does fill offset 0, which shows that the planted tiles block a shape that
    // covers them.
    EXPECT_FALSE(orientationFits(0));
}

}  // namespace
