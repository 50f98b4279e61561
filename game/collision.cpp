#include "collision.h"

#include "game_state.h"
#include "piece_catalogue.h"

namespace {

// The piece always lies inside the walls and moves by at most one cell per
// test, so every looked-up cell is inside the board; empty shape cells are
// skipped without a look-up.
bool shapeFitsAt(int orientation, int column, int row) {
    const PieceCells& cells = ShapeTable[static_cast<std::size_t>(orientation)];
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            if (cells[frameIndex(i, j)] == kEmptyTile) {
                continue;
            }
            if (gameState.board[cellIndex(column + i, row + j)] != kEmptyTile) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

bool pieceFits(int dx, int dy) {
    return shapeFitsAt(gameState.currentShape, gameState.pieceColumn + dx, gameState.pieceRow + dy);
}

bool orientationFits(int orientation) {
    return shapeFitsAt(orientation, gameState.pieceColumn, gameState.pieceRow);
}
