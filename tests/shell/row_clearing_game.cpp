/*
 * Plays a whole Classic game on the global game state and writes down the keys that would repeat
 * it. For each piece, bestPlacement tries the turns and shifts, scores the board each leaves and
 * puts the state back; the winner is then added as keys and played for real. Once a row is
 * cleared, pieces are just dropped until the menu returns. The caller's state is saved first and
 * restored last.
 */
#include "row_clearing_game.h"

#include <cstdlib>
#include <limits>

#include "game/collision.h"
#include "game/game_state.h"
#include "game/piece_lifecycle.h"
#include "game/play_session.h"
#include "game/virtual_keys.h"

namespace {

// Ends the loop even if the game never does; the result is then empty.
constexpr int kPieceLimit = 100;

// Where a piece goes: its turns, then its moves, negative to the left.
struct Placement {
    int turns = 0;
    int moves = 0;
};

// Turns come before moves, the order addKeysOf writes them in; another order could leave the piece
// elsewhere.
void turnAndMove(const Placement& placement) {
    for (int turn = 0; turn < placement.turns; ++turn) {
        rotatePiece();
    }
    for (int move = 0; move < std::abs(placement.moves); ++move) {
        shiftPiece(placement.moves < 0 ? -1 : +1);
    }
}

// Counted from the floor to the topmost tile: a tile in the last row alone gives 1, an empty
// column 0.
int wellHeight(int column) {
    for (int row = kFirstWellRow; row <= kLastWellRow; ++row) {
        if (gameState.board[cellIndex(column, row)] != kEmptyTile) {
            return kLastWellRow + 1 - row;
        }
    }
    return 0;
}

int holesBelowTheTop(int column) {
    int holes = 0;
    // Starts at the topmost tile, so open space above is no hole; for an empty column the loop
    // does not run.
    for (int row = kLastWellRow + 1 - wellHeight(column); row <= kLastWellRow; ++row) {
        holes += gameState.board[cellIndex(column, row)] == kEmptyTile ? 1 : 0;
    }
    return holes;
}

// The board as a player would judge it: rows cleared first, then a low,
// flat stack without holes.
int scoreOfTheBoard(std::uint32_t rowsBefore) {
    int score = static_cast<int>(gameState.linesCleared - rowsBefore) * 1000;
    for (int column = kFirstWellColumn; column <= kLastWellColumn; ++column) {
        // A column 3 high with one hole costs 5 * 3 + 35 = 50, so a cleared row's 1000 outweighs a
        // good deal of mess.
        score -= 5 * wellHeight(column) + 35 * holesBelowTheTop(column);
        if (column > kFirstWellColumn) {
            score -= 2 * std::abs(wellHeight(column) - wellHeight(column - 1));
        }
    }
    return score;
}

// The placement of the falling piece that leaves the best board, tried on
// copies: a drop that locks without spawning draws no random number, so
// the game's pieces stay in their order.
Placement bestPlacement() {
    const GameState start = gameState;
    const PlaySession session = playSession;
    Placement best;
    int bestScore = std::numeric_limits<int>::min();
    for (int turns = 0; turns < 4; ++turns) {
        for (int moves = -6; moves <= 6; ++moves) {
            turnAndMove({turns, moves});
            while (pieceFits(0, +1)) {
                ++gameState.pieceRow;
            }
            lockPiece();
            clearFullRows();
            const int score = scoreOfTheBoard(start.linesCleared);
            // On a tie the earlier try stays: fewer turns, then further left.
            if (score > bestScore) {
                bestScore = score;
                best = {turns, moves};
            }
            gameState = start;
            playSession = session;
        }
    }
    return best;
}

void addKeysOf(const Placement& placement, std::vector<int>& keys) {
    keys.insert(keys.end(), static_cast<std::size_t>(placement.turns), vk::Up);
    keys.insert(keys.end(), static_cast<std::size_t>(std::abs(placement.moves)),
                placement.moves < 0 ? vk::Left : vk::Right);
    keys.push_back(vk::Space);
}

}  // namespace

std::vector<int> keysOfAGameThatClearsARow() {
    const GameState savedState = gameState;
    const PlaySession savedSession = playSession;
    initGameState();
    newGame();
    gameState.menuVisible = false;
    // Enter starts the game from the menu; here the menu was closed directly instead.
    std::vector<int> keys{vk::Return};
    for (int piece = 0; piece < kPieceLimit && !gameState.menuVisible; ++piece) {
        if (gameState.linesCleared > 0) {
            keys.push_back(vk::Space);
            hardDrop();
            continue;
        }
        const Placement placement = bestPlacement();
        addKeysOf(placement, keys);
        turnAndMove(placement);
        hardDrop();
    }
    const bool clearedARow = gameState.menuVisible && gameState.linesCleared > 0;
    gameState = savedState;
    playSession = savedSession;
    // Empty unless the game both ended and cleared a row.
    return clearedARow ? keys : std::vector<int>{};
}
