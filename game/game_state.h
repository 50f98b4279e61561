// The one mutable record of the game: board, falling piece, menu, focus,
// sound, animation and held-key state, with its start-up values.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

// One byte per cell: 0 empty, 1 wall, 2..8 the tile of piece type 0..6.
// The value is also the number of the display list that draws the cell.
using TileId = std::uint8_t;

inline constexpr TileId kEmptyTile = 0;
inline constexpr TileId kWallTile = 1;
constexpr TileId tileOfPiece(int pieceType) {
    return static_cast<TileId>(pieceType + 2);
}

inline constexpr int kBoardColumns = 16;
inline constexpr int kBoardRows = 26;

// The well (columns 1..10, rows 1..20) with its walls, stored column by column.
using Board = std::array<TileId, std::size_t{kBoardColumns} * kBoardRows>;

constexpr int cellIndex(int column, int row) {
    return column * kBoardRows + row;
}

inline constexpr int kFirstWellColumn = 1;
inline constexpr int kLastWellColumn = 10;
inline constexpr int kFirstWellRow = 1;
inline constexpr int kLastWellRow = 20;

// Held-key flags, indexed by virtual-key code.
inline constexpr int kKeyCodeCount = 256;
using KeyState = std::array<bool, kKeyCodeCount>;

// Values of GameState::menuSelection.
enum MenuItem : std::int8_t {
    kMenuClassic = 1,
    kMenuChallenge = 2,
    kMenuHelp = 3,
    kMenuExit = 4,
};

// A flag that is read outside the game lock (the timer thread polls it).
// Copies take a plain load, so GameState stays a record that snapshots copy.
class AtomicFlag {
  public:
    AtomicFlag() = default;
    AtomicFlag(const AtomicFlag& other) : value_(other.load()) {}
    AtomicFlag& operator=(const AtomicFlag& other) {
        store(other.load());
        return *this;
    }
    AtomicFlag& operator=(bool value) {
        store(value);
        return *this;
    }
    operator bool() const { return load(); }

    bool load() const { return value_.load(); }
    void store(bool value) { value_.store(value); }

  private:
    std::atomic<bool> value_{false};
};

struct GameState {
    Board board;
    std::int32_t currentShape;
    std::int32_t nextPiece;
    std::int32_t pieceColumn;
    std::int32_t pieceRow;
    std::array<TileId, 16> previewCells;
    std::uint32_t linesCleared;
    std::int32_t level;
    std::array<bool, 7> levelLamps;

    bool menuVisible;
    std::int8_t menuSelection;
    std::array<bool, 4> menuBlink;
    bool helpVisible;
    bool challengeMode;
    bool stackVisible;
    AtomicFlag quitRequested;
    bool unfocused;
    bool soundOn;

    float sceneSpin;
    std::array<float, 3> helpColour;
    std::array<float, 3> helpAngles;
    std::array<float, 3> helpTargets;
    std::int32_t helpShape;

    KeyState keyState;
};

// The program's single game state, zero in every field until initGameState.
// Shared by the window thread and the timer thread: see game_lock.h.
extern GameState gameState;

// Gives the menu, mode, focus, sound and view fields their start-up values.
// Called once at start-up, before newGame and before the timer thread starts.
void initGameState();
