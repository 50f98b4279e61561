/*
 * Checks the piece table and the rotation links for consistency. The tile found in a shape
 * identifies its piece type, which lets the tests confirm that the first orientations are the
 * spawn ones and that turning never changes the piece.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/piece_catalogue.h"

namespace {

// Tiles of pieces start at 2, so tile 2 means type 0 and tile 8 type 6. The first filled cell
// decides; a shape without any gives -1.
int pieceTypeOf(int orientation) {
    for (TileId tile : ShapeTable[static_cast<std::size_t>(orientation)]) {
        if (tile != kEmptyTile) {
            return tile - 2;
        }
    }
    return -1;
}

TEST(PieceCatalogue, EveryOrientationHasFourCellsOfOneTile) {
    for (int o = 0; o < kOrientationCount; ++o) {
        SCOPED_TRACE(o);
        std::set<TileId> tiles;
        int cells = 0;
        for (TileId tile : ShapeTable[static_cast<std::size_t>(o)]) {
            if (tile != kEmptyTile) {
                ++cells;
                tiles.insert(tile);
            }
        }
        EXPECT_EQ(cells, 4);
        // Must stop here on an empty set, since the lines below read its first element.
        ASSERT_EQ(tiles.size(), 1u);
        EXPECT_GE(*tiles.begin(), 2);
        EXPECT_LE(*tiles.begin(), 8);
    }
}

TEST(PieceCatalogue, SpawnOrientationsCarryTheirPieceTile) {
    for (int type = 0; type < kPieceTypeCount; ++type) {
        EXPECT_EQ(pieceTypeOf(type), type);
    }
}

TEST(PieceCatalogue, RotationCyclesStayWithinAPieceType) {
    EXPECT_FALSE(nextOrientation(4).has_value());
    for (int start = 0; start < kOrientationCount; ++start) {
        // Orientation 4, the square, has no next one.
        if (start == 4) {
            continue;
        }
        SCOPED_TRACE(start);
        int o = start;
        int steps = 0;
        do {
            const std::optional<int> next = nextOrientation(o);
            ASSERT_TRUE(next.has_value());
            EXPECT_EQ(pieceTypeOf(*next), pieceTypeOf(start));
            o = *next;
            ++steps;
        } while (o != start && steps < 5);
        // The loop gives up after 5 steps, so a chain that never returns to its start fails here
        // instead of running forever.
        EXPECT_TRUE(steps == 2 || steps == 4) << steps;
    }
}

}  // namespace
