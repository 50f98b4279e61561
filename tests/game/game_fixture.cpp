/*
 * Brings the game's global state to a known start before each test and offers helpers that set up
 * or read that state. gameState, playSession and the list of recorded effects are shared by the
 * whole program, so SetUp has to replace all three. The layout helpers write straight into the
 * board and piece fields, bypassing the rules of the game, while the key helpers go through the
 * real key handlers.
 */
#include "game_fixture.h"

#include <algorithm>
#include <mutex>
#include <string>

#include "game/game_lock.h"
#include "game/keyboard.h"
#include "game/piece_lifecycle.h"
#include "game/play_session.h"
#include "game/random_generator.h"

namespace {

std::vector<Effect> recorded;

class RecordingSink final : public EffectSink {
  public:
    // Keeps a copy of the effect in the order reported. As the method is noexcept, an exception
    // while the list grows would end the program.
    void onEffect(const Effect& effect) noexcept override { recorded.push_back(effect); }
};

// Lives as long as the program, so the pointer handed to setEffectSink stays valid through every
// test.
RecordingSink recordingSink;

std::uint32_t fixedSeed() {
    return 20261222u;
}

}  // namespace

// The sink and the seed source are set before the game is initialised, so the set-up already runs
// with them. The list is cleared last, which keeps effects of the set-up out of a test's counts.
// Some tests call this again midway to start over.
void GameTest::SetUp() {
    gameState = GameState{};
    playSession = PlaySession{};
    setEffectSink(&recordingSink);
    setSeedSourceForTesting(fixedSeed);
    initGameState();
    setStartingLevel(kFirstStartingLevel);
    newGame();
    recorded.clear();
}

void GameTest::TearDown() {
    setEffectSink(nullptr);
    setSeedSourceForTesting(nullptr);
}

std::vector<Effect>& GameTest::effects() {
    return recorded;
}

// Compares whole effects, so one that carries values is counted only when those are equal too.
int GameTest::count(const Effect& effect) {
    return static_cast<int>(std::count(recorded.begin(), recorded.end(), effect));
}

void GameTest::clearWell() {
    for (int column = kFirstWellColumn; column <= kLastWellColumn; ++column) {
        for (int row = kFirstWellRow; row <= kLastWellRow; ++row) {
            setCell(column, row, kEmptyTile);
        }
    }
}

void GameTest::setCell(int column, int row, TileId tile) {
    gameState.board[cellIndex(column, row)] = tile;
}

TileId GameTest::cellAt(int column, int row) {
    return gameState.board[cellIndex(column, row)];
}

// The gap is written as empty, so a tile that stood there before is removed.
void GameTest::fillRow(int row, int gapColumn, TileId tile) {
    for (int column = kFirstWellColumn; column <= kLastWellColumn; ++column) {
        setCell(column, row, column == gapColumn ? kEmptyTile : tile);
    }
}

// Does not check whether the piece fits, which lets a test put it on top of tiles.
void GameTest::placePiece(int orientation, int column, int row) {
    gameState.currentShape = orientation;
    gameState.pieceColumn = column;
    gameState.pieceRow = row;
}

// Changes only the menu flag, the level, the board and the piece. Help, focus, pause, held keys
// and recorded effects stay as they were.
void GameTest::startPlaying(int level) {
    gameState.menuVisible = false;
    gameState.level = level;
    clearWell();
    placePiece(4, 5, 5);
}

void GameTest::restartUnder(const Conditions& conditions) {
    SetUp();
    startPlaying();
    // Set after startPlaying, which would otherwise hide the menu again.
    gameState.menuVisible = conditions.menu;
    gameState.helpVisible = conditions.help;
    gameState.unfocused = conditions.unfocused;
    playSession.paused = conditions.paused;
}

void GameTest::layOutTheLastLock() {
    for (int row = 3; row <= 20; ++row) {
        // Column 10 stays open so that no row is full and nothing is cleared. Row 3 stops the
        // square, which fills rows 1 and 2.
        fillRow(row, 10, 5);
    }
    for (int column = 5; column <= 7; ++column) {
        setCell(column, 1, 5);
    }
    placePiece(4, 1, 1);
}

std::vector<std::string> GameTest::wellRows() {
    std::vector<std::string> rows;
    // Includes the walls, so the result is 22 strings of 12 characters.
    for (int row = 0; row <= kLastWellRow + 1; ++row) {
        std::string line;
        for (int column = 0; column <= kLastWellColumn + 1; ++column) {
            const TileId tile = cellAt(column, row);
            line += tile == kEmptyTile  ? '.'
                    : tile == kWallTile ? '#'
                                        : static_cast<char>('0' + tile);
        }
        rows.push_back(line);
    }
    return rows;
}

void runTick(void (*action)()) {
    const std::lock_guard lock(gameMutex());
    action();
}

void GameTest::press(int key) {
    onKeyDown(key);
}

void GameTest::release(int key) {
    onKeyUp(key);
}

void GameTest::tap(int key) {
    press(key);
    release(key);
}
