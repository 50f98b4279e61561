// The seven pieces in their nineteen orientations and the order in which
// they turn. Orientation t (0..6) is the spawn orientation of piece type t.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "game_state.h"

inline constexpr int kPieceTypeCount = 7;
inline constexpr int kOrientationCount = 19;

// A piece's 4 x 4 frame, stored column by column: element i * 4 + j is the
// cell at column offset i and row offset j.
using PieceCells = std::array<TileId, 16>;

constexpr int frameIndex(int columnOffset, int rowOffset) {
    return columnOffset * 4 + rowOffset;
}

// clang-format off
inline constexpr std::array<PieceCells, kOrientationCount> ShapeTable = {{
    {2, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0},  // 0: bar, lying
    {3, 0, 0, 0, 3, 0, 0, 0, 3, 3, 0, 0, 0, 0, 0, 0},  // 1
    {0, 4, 0, 0, 0, 4, 0, 0, 4, 4, 0, 0, 0, 0, 0, 0},  // 2
    {0, 5, 0, 0, 5, 5, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 3: T, stem left
    {6, 6, 0, 0, 6, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 4: square
    {0, 7, 0, 0, 7, 7, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0},  // 5
    {8, 0, 0, 0, 8, 8, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0},  // 6
    {0, 0, 0, 0, 2, 2, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0},  // 7: bar, standing
    {0, 0, 3, 0, 3, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 8
    {3, 3, 0, 0, 0, 3, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0},  // 9
    {3, 3, 3, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 10
    {4, 4, 4, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 11
    {4, 4, 0, 0, 4, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0},  // 12
    {4, 0, 0, 0, 4, 4, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 13
    {0, 5, 0, 0, 0, 5, 5, 0, 0, 5, 0, 0, 0, 0, 0, 0},  // 14
    {0, 0, 0, 0, 5, 5, 5, 0, 0, 5, 0, 0, 0, 0, 0, 0},  // 15: T, stem right
    {0, 5, 0, 0, 5, 5, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0},  // 16
    {7, 7, 0, 0, 0, 7, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 17
    {0, 8, 8, 0, 8, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 18
}};
// clang-format on

inline constexpr std::int8_t kNoSuccessor = -1;

// The orientation each orientation turns into; the square does not turn.
inline constexpr std::array<std::int8_t, kOrientationCount> RotationTable = {
    7, 8, 11, 14, kNoSuccessor, 17, 18, 0, 9, 10, 1, 12, 13, 2, 15, 16, 3, 5, 6,
};

// The successor of orientation o, or none for the square.
std::optional<int> nextOrientation(int orientation);
