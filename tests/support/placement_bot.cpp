/*
 * Tries the places the falling piece can reach and answers the keys for the best one. For each
 * place, moved plays the keys against the board, settle writes the piece into a copy and clears
 * full rows, and score turns the result into one number. choosePlacement adds to it the best score
 * the next piece could then reach, found by the same walk from the spawn point. The search works
 * on copies, so the caller's state stays as it was.
 */
#include "placement_bot.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <vector>

#include "game/piece_catalogue.h"

namespace {

// How a board after a placement is weighed: lower, flatter, fewer holes.
constexpr double kHeightWeight = -0.51;
constexpr double kClearedWeight = 0.76;
constexpr double kHoleWeight = -0.36;
constexpr double kBumpWeight = -0.18;
// Building for four rows: the rightmost column kept open, and rows cleared
// before there are four, until the stack is this high.
constexpr int kHighStack = 8;
// Charged for each row of height in the rightmost column, so a well filled to height 3 loses 6.
constexpr double kWellFilledWeight = -2.0;
constexpr double kFourRowsBonus = 20.0;
constexpr double kEarlyClearWeight = -2.0;

TileId& cell(Board& board, int column, int row) {
    return board[static_cast<std::size_t>(cellIndex(column, row))];
}

TileId cell(const Board& board, int column, int row) {
    return board[static_cast<std::size_t>(cellIndex(column, row))];
}

TileId pieceCell(const PieceCells& cells, int columnOffset, int rowOffset) {
    return cells[static_cast<std::size_t>(frameIndex(columnOffset, rowOffset))];
}

struct Frame {
    int orientation;
    int column;
    int row;
};

bool fits(const Board& board, const Frame& frame) {
    const PieceCells& cells = ShapeTable[static_cast<std::size_t>(frame.orientation)];
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            if (pieceCell(cells, i, j) == kEmptyTile) {
                continue;
            }
            const int column = frame.column + i;
            const int row = frame.row + j;
            // The range tests come first, so cell is not asked for an index outside the board.
            // Empty cells of the 4 by 4 frame were skipped above and may stick out over an edge.
            if (column < 0 || column >= kBoardColumns || row < 0 || row >= kBoardRows ||
                cell(board, column, row) != kEmptyTile) {
                return false;
            }
        }
    }
    return true;
}

// Where the keys take the piece: each turn and each shift only if it fits.
Frame moved(const Board& board, Frame frame, int turns, int shift) {
    for (int turn = 0; turn < turns; ++turn) {
        const std::optional<int> next = nextOrientation(frame.orientation);
        // A blocked turn ends the turning, as a further try would start from this same frame and
        // be blocked again.
        if (!next || !fits(board, {*next, frame.column, frame.row})) {
            break;
        }
        frame.orientation = *next;
    }
    const int step = shift < 0 ? -1 : 1;
    // k runs towards shift from either side: for -3 it takes 0, -1 and -2, three steps to the
    // left, and for 0 the loop is not entered. An obstacle leaves the piece beside it.
    for (int k = 0; k != shift; k += step) {
        const Frame next{frame.orientation, frame.column + step, frame.row};
        if (!fits(board, next)) {
            break;
        }
        frame = next;
    }
    while (fits(board, {frame.orientation, frame.column, frame.row + 1})) {
        ++frame.row;
    }
    return frame;
}

// Writes the piece into board, clears the full rows and returns how many there were. The taken
// cells of frame have to lie inside the board, which moved keeps true for a start that fits.
int settle(Board& board, const Frame& frame) {
    const PieceCells& cells = ShapeTable[static_cast<std::size_t>(frame.orientation)];
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            if (pieceCell(cells, i, j) != kEmptyTile) {
                cell(board, frame.column + i, frame.row + j) = pieceCell(cells, i, j);
            }
        }
    }
    int cleared = 0;
    for (int row = kLastWellRow; row >= kFirstWellRow;) {
        bool full = true;
        for (int column = kFirstWellColumn; column <= kLastWellColumn; ++column) {
            full = full && cell(board, column, row) != kEmptyTile;
        }
        if (!full) {
            --row;
            continue;
        }
        // row stays where it is after a clear, because the row above has just moved into it and
        // may be full too. With the two lowest rows full, the lowest is cleared twice before the
        // walk goes up.
        ++cleared;
        for (int k = row; k > kFirstWellRow; --k) {
            for (int column = kFirstWellColumn; column <= kLastWellColumn; ++column) {
                cell(board, column, k) = cell(board, column, k - 1);
            }
        }
        for (int column = kFirstWellColumn; column <= kLastWellColumn; ++column) {
            cell(board, column, kFirstWellRow) = kEmptyTile;
        }
    }
    return cleared;
}

struct Shape {
    std::array<int, kLastWellColumn + 1> heights{};
    int holes = 0;
};

// Walks each column from the top. The first tile sets the height, so a lone tile in the bottom row
// gives 1, and each empty cell below the first tile counts as a hole. A column without tiles keeps
// height 0.
Shape shapeOf(const Board& board) {
    Shape shape;
    for (int column = kFirstWellColumn; column <= kLastWellColumn; ++column) {
        bool roofed = false;
        for (int row = kFirstWellRow; row <= kLastWellRow; ++row) {
            const bool taken = cell(board, column, row) != kEmptyTile;
            if (taken && !roofed) {
                shape.heights[static_cast<std::size_t>(column)] = kLastWellRow + 1 - row;
                roofed = true;
            } else if (!taken && roofed) {
                ++shape.holes;
            }
        }
    }
    return shape;
}

double score(const Board& board, int cleared, const PlacementStyle& style) {
    const Shape shape = shapeOf(board);
    int total = 0;
    int tallest = 0;
    int bumps = 0;
    for (int column = kFirstWellColumn; column <= kLastWellColumn; ++column) {
        const int height = shape.heights[static_cast<std::size_t>(column)];
        total += height;
        tallest = std::max(tallest, height);
        if (column > kFirstWellColumn) {
            bumps += std::abs(height - shape.heights[static_cast<std::size_t>(column - 1)]);
        }
    }
    double value = kHeightWeight * total + kClearedWeight * cleared + kHoleWeight * shape.holes +
                   kBumpWeight * bumps;
    // The height is that after the clear. Below kHighStack two cleared rows bring 1.52 - 4 = -2.48
    // and four bring 3.04 + 20 = 23.04, so waiting pays; from that height up a cleared row is a
    // plain gain again.
    if (style.buildForFourRows && tallest < kHighStack) {
        value += kWellFilledWeight * shape.heights[static_cast<std::size_t>(kLastWellColumn)];
        value += cleared == 4 ? kFourRowsBonus : kEarlyClearWeight * cleared;
    }
    return value;
}

constexpr int kSpawnColumn = 5;
constexpr int kSpawnRow = 1;

struct Choice {
    Placement placement;
    Board board;
    double value = -std::numeric_limits<double>::infinity();
};

bool sameFrame(const Frame& a, const Frame& b) {
    return a.orientation == b.orientation && a.column == b.column && a.row == b.row;
}

// Every place the keys can take the piece to, each once, the nearest first.
template <typename Visit>
void forEachPlace(const Board& board, const Frame& start, Visit visit) {
    std::vector<Frame> seen;
    for (int distance = 0; distance <= kLastWellColumn; ++distance) {
        for (int turns = 0; turns < 4; ++turns) {
            for (const int shift : {-distance, distance}) {
                const Frame end = moved(board, start, turns, shift);
                // Different keys can end in one frame, as when a wall stops a long shift, and at
                // distance 0 both shifts are the same. The first keys to reach a frame are kept,
                // so the shift is the shortest that gets there.
                if (std::any_of(seen.begin(), seen.end(),
                                [&end](const Frame& frame) { return sameFrame(frame, end); })) {
                    continue;
                }
                seen.push_back(end);
                Board after = board;
                const int cleared = settle(after, end);
                visit(Placement{turns, shift, cleared}, after);
            }
        }
    }
}

// The best place of the next piece, from where it enters, on the board.
double bestNextValue(const Board& board, int nextPiece, const PlacementStyle& style) {
    double best = -std::numeric_limits<double>::infinity();
    forEachPlace(board, {nextPiece, kSpawnColumn, kSpawnRow},
                 [&](const Placement& placement, const Board& after) {
                     best = std::max(best, score(after, placement.rowsCleared, style));
                 });
    return best;
}

}  // namespace

Placement choosePlacement(const GameState& state, const PlacementStyle& style) {
    Choice best;
    forEachPlace(state.board, {state.currentShape, state.pieceColumn, state.pieceRow},
                 [&](const Placement& placement, const Board& after) {
                     const double value = score(after, placement.rowsCleared, style) +
                                          bestNextValue(after, state.nextPiece, style);
                     // Strictly greater, so among equal places the first visited wins: the shorter
                     // shift, then fewer turns, then left before right.
                     if (value > best.value) {
                         best = {placement, after, value};
                     }
                 });
    return best.placement;
}
