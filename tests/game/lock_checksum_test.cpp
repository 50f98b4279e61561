// The checksum of a lock's board: every cell of the well and the rows
// cleared count, nothing outside the well does.
#include "game/replay/lock_checksum.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

// Fills the whole array, so the frame holds no wall tiles here either. Tests that copy this board
// and write one cell differ from it in that cell alone.
Board emptyWell() {
    Board board{};
    board.fill(kEmptyTile);
    return board;
}

// The set starts with the empty board's checksum, and insert reports false for a value already
// held. So each filled cell is told apart from the empty well and from all the cells before it.
TEST(LockChecksum, EveryCellOfTheWellGivesAChecksumOfItsOwn) {
    const Board empty = emptyWell();
    std::set<std::uint32_t> seen = {lockChecksum(empty, 0)};
    for (int column = kFirstWellColumn; column <= kLastWellColumn; ++column) {
        for (int row = kFirstWellRow; row <= kLastWellRow; ++row) {
            // A fresh copy each time keeps one cell filled; writing to a shared board would pile
            // the tiles up.
            Board board = empty;
            board[static_cast<std::size_t>(cellIndex(column, row))] = tileOfPiece(3);
            EXPECT_TRUE(seen.insert(lockChecksum(board, 0)).second)
                << "cell " << column << "," << row;
        }
    }
}

TEST(LockChecksum, TheTileInACellCounts) {
    Board board = emptyWell();
    std::set<std::uint32_t> seen;
    for (int piece = 0; piece < 7; ++piece) {
        board[static_cast<std::size_t>(cellIndex(4, 20))] = tileOfPiece(piece);
        EXPECT_TRUE(seen.insert(lockChecksum(board, 0)).second) << "piece " << piece;
    }
}

TEST(LockChecksum, EveryByteOfTheRowsClearedCounts) {
    const Board board = emptyWell();
    std::set<std::uint32_t> seen;
    // The last three values have a zero low byte. A checksum that took in only that byte would
    // give 0x100 the same result as 0 and fail the insert.
    for (const std::uint32_t rows : {0U, 1U, 4U, 0x100U, 0x10000U, 0x1000000U}) {
        EXPECT_TRUE(seen.insert(lockChecksum(board, rows)).second) << rows;
    }
}

TEST(LockChecksum, CellsOutsideTheWellDoNotCount) {
    const Board empty = emptyWell();
    const std::uint32_t reference = lockChecksum(empty, 7);
    // One cell beyond each of the four sides of the well, then (15, 25), which lies past the frame
    // in both directions.
    for (const auto& [column, row] : {std::pair{0, 5}, std::pair{11, 5}, std::pair{5, 0},
                                      std::pair{5, 21}, std::pair{15, 25}}) {
        Board board = empty;
        board[static_cast<std::size_t>(cellIndex(column, row))] = kWallTile;
        EXPECT_EQ(lockChecksum(board, 7), reference) << "cell " << column << "," << row;
    }
}

}  // namespace
