/*
 * Runs a game on gameState. newGameFrom prepares the well, the generator and the counters; moves
 * and turns are tested against the board first and applied only if they fit. A piece that can fall
 * no further goes through lockClearAndSpawn, which writes it into the board, clears rows and
 * brings in the next one, and a spawn that does not fit ends the game. nextPiece is drawn one
 * piece ahead, so it must hold a value before the first spawn.
 */
#include "piece_lifecycle.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "collision.h"
#include "effect_sink.h"
#include "game_lock.h"
#include "game_state.h"
#include "level_thresholds.h"
#include "piece_catalogue.h"
#include "play_session.h"
#include "random_generator.h"
#include "replay/replay_recorder.h"

namespace {

// The position of the top left cell of the 4 x 4 frame: a lying bar enters in columns 5 to 8 of
// row 1.
constexpr int kSpawnColumn = 5;
constexpr int kSpawnRow = 1;
constexpr int kCeilingRow = 0;
constexpr int kFloorRow = 21;
constexpr int kLeftWallColumn = 0;
constexpr int kRightWallColumn = 11;

// Guarded by the game lock, like gameState.
int levelAtStart = kFirstStartingLevel;
std::function<void()> lockWatcher;

TileId& cell(int column, int row) {
    return gameState.board[cellIndex(column, row)];
}

void buildWalls() {
    gameState.board.fill(kEmptyTile);
    // Stops short of row 21, which the loop below fills together with the corners; the columns and
    // rows beyond the walls stay empty.
    for (int row = kCeilingRow; row < kFloorRow; ++row) {
        cell(kLeftWallColumn, row) = kWallTile;
        cell(kRightWallColumn, row) = kWallTile;
    }
    for (int column = kLeftWallColumn; column <= kRightWallColumn; ++column) {
        cell(column, kCeilingRow) = kWallTile;
        cell(column, kFloorRow) = kWallTile;
    }
}

int drawPieceType() {
    return drawRandom() % kPieceTypeCount;
}

void playIfSoundOn(const Effect& sound) {
    if (gameState.soundOn) {
        reportEffect(sound);
    }
}

bool rowIsFull(int row) {
    for (int column = kFirstWellColumn; column <= kLastWellColumn; ++column) {
        if (cell(column, row) == kEmptyTile) {
            return false;
        }
    }
    return true;
}

// Moves every row above `row` one down over it. The ceiling copied into row 1
// arrives as empty cells, so no wall tile enters the well.
void removeRow(int row) {
    // Works upwards so that each row is read before it is overwritten: with row 20 full, 19 is
    // copied into 20, then 18 into 19, and so on.
    for (int k = row; k >= kFirstWellRow; --k) {
        for (int column = kFirstWellColumn; column <= kLastWellColumn; ++column) {
            const TileId above = cell(column, k - 1);
            cell(column, k) = above == kWallTile ? kEmptyTile : above;
        }
    }
}

// Level 1 is lamp 0; the index is not checked, so callers must pass 1..7.
void lightLamp(int level) {
    gameState.levelLamps[static_cast<std::size_t>(level - 1)] = true;
}

// A game that started above a threshold's level stays at its own until
// its rows reach a higher one.
void raiseLevel() {
    for (const LevelThreshold& threshold : kLevelThresholds) {
        if (gameState.linesCleared >= threshold.lines) {
            // A game started at level 5 meets the thresholds of levels 2 and 3 at 30 rows, and max
            // keeps 5; at 150 rows it rises to 6.
            gameState.level = std::max(gameState.level, threshold.level);
            lightLamp(threshold.level);
        }
    }
}

void lockClearAndSpawn() {
    lockPiece();
    clearFullRows();
    recordLock();
    if (lockWatcher) {
        // Runs with the game lock held, so the watcher must not call anything that takes it,
        // setLockWatcher included.
        lockWatcher();
    }
    // Comes last because it may end the game, whose result must include this piece and the rows it
    // cleared.
    spawnNext();
}

}  // namespace

void setStartingLevel(int level) {
    const std::lock_guard lock(gameMutex());
    levelAtStart = std::clamp(level, kFirstStartingLevel, kLastStartingLevel);
}

void setLockWatcher(std::function<void()> watcher) {
    const std::lock_guard lock(gameMutex());
    lockWatcher = std::move(watcher);
}

void newGame() {
    newGameFrom(seedFromClock(), levelAtStart);
}

void newGameFrom(std::uint32_t seed, int startingLevel) {
    // Runs first, while the board and gameNumber still belong to the game being left.
    recordNewGame(seed);
    const int level = std::clamp(startingLevel, kFirstStartingLevel, kLastStartingLevel);
    buildWalls();
    seedRandom(seed);
    // Needs the seed set just above. This first draw becomes the current piece in spawnNext, which
    // draws the second as the preview.
    gameState.nextPiece = drawPieceType();
    gameState.levelLamps.fill(false);
    for (int lit = kFirstStartingLevel; lit <= level; ++lit) {
        lightLamp(lit);
    }
    gameState.level = level;
    gameState.linesCleared = 0;
    startSessionGame();
    spawnNext();
}

void spawnNext() {
    gameState.currentShape = gameState.nextPiece;
    gameState.nextPiece = drawPieceType();
    gameState.pieceColumn = kSpawnColumn;
    gameState.pieceRow = kSpawnRow;
    gameState.previewCells = ShapeTable[static_cast<std::size_t>(gameState.nextPiece)];
    // The piece is already in place when tested, so after a game over it stays current,
    // overlapping the stack, and a resumed game goes on with it.
    if (!pieceFits(0, 0)) {
        gameOver();
    }
}

void gameOver() {
    // In Challenge the stack may be hidden at this moment.
    gameState.stackVisible = true;
    gameState.sceneSpin = 0.0f;
    gameState.menuVisible = true;
    endSessionGame();
}

void stepDown() {
    if (pieceFits(0, +1)) {
        ++gameState.pieceRow;
        return;
    }
    lockClearAndSpawn();
}

void hardDrop() {
    // The floor's wall tiles stop the fall at the latest.
    while (pieceFits(0, +1)) {
        ++gameState.pieceRow;
    }
    lockClearAndSpawn();
}

void shiftPiece(int dx) {
    if (pieceFits(dx, 0)) {
        gameState.pieceColumn += dx;
    }
}

void rotatePiece() {
    playIfSoundOn(effect::Turn{});
    const std::optional<int> successor = nextOrientation(gameState.currentShape);
    // The frame is not shifted to make room: a turn blocked by a wall or the stack leaves the
    // piece as it was.
    if (successor && orientationFits(*successor)) {
        gameState.currentShape = *successor;
    }
}

void lockPiece() {
    const PieceCells& cells = ShapeTable[static_cast<std::size_t>(gameState.currentShape)];
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            const TileId tile = cells[frameIndex(i, j)];
            // Taken for empty frame cells too, which may lie past the walls; the board's spare
            // columns and rows keep the index inside. A lying bar on row 20 reaches row 23, and
            // the last row is 25.
            TileId& target = cell(gameState.pieceColumn + i, gameState.pieceRow + j);
            // A cell already taken keeps its tile: only a piece that overlaps
            // the stack after a game over meets one.
            if (tile != kEmptyTile && target == kEmptyTile) {
                target = tile;
            }
        }
    }
    countLockedPiece();
}

void clearFullRows() {
    // Toggles once per lock, whether or not a row is full.
    if (gameState.challengeMode) {
        gameState.stackVisible = !gameState.stackVisible;
    }
    // Scanning from the top, every row that moves down into rows 2..r has
    // already been seen not full, so one pass removes every full row.
    for (int row = kFirstWellRow; row <= kLastWellRow; ++row) {
        if (!rowIsFull(row)) {
            continue;
        }
        playIfSoundOn(effect::RowsCleared{});
        ++gameState.linesCleared;
        removeRow(row);
        raiseLevel();
    }
}
