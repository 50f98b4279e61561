// The rules of one game: start, spawn, fall, move, turn, drop, lock, row
// clearing, levels, the Challenge toggle and game over. Every operation works
// on gameState and expects the caller to hold the game lock (game_lock.h).
#pragma once

#include <cstdint>
#include <functional>

// The levels a game can start at: 1, the game's own start, to 7.
inline constexpr int kFirstStartingLevel = 1;
inline constexpr int kLastStartingLevel = 7;

// For the shell; takes the game lock, so it may not be called from an
// EffectSink. The level the next new game starts at, as the player's
// settings say; a level outside 1..7 is brought to the nearest of them.
void setStartingLevel(int level);

// Starts a fresh game on an empty well: walls, a new seed, the first two
// pieces, no lines, the starting level (1 unless setStartingLevel chose
// another) with the lamps of every level up to it, and fresh statistics
// without a pause (play_session.h). Leaves menu, mode, focus, sound, view
// and key fields alone.
void newGame();

// newGame with the seed and the starting level given, leaving the level the
// player's next new game starts at alone: where a recorded game is started
// over. A level outside 1..7 is brought to the nearest of them.
void newGameFrom(std::uint32_t seed, int startingLevel);

// Called after every lock, its full rows cleared, before the next piece
// enters, with the game lock held: where a replay's board is watched lock
// by lock. Nothing by default; an empty function stops the watching. Takes
// the game lock, so it may not be called from an EffectSink.
void setLockWatcher(std::function<void()> watcher);

// Gravity: moves the piece one row down, or locks it when it cannot move.
void stepDown();

// Moves the piece down as far as it fits and locks it at once.
void hardDrop();

// Moves the piece one column (dx = -1 or +1) if it fits there.
void shiftPiece(int dx);

// Reports the turn sound (effect_sink.h), then turns the piece to its
// successor if that fits.
void rotatePiece();

// The steps of a lock, in the order stepDown and hardDrop run them. A lock
// counts the piece; a game over also ends the session's game with its result.
void lockPiece();
void clearFullRows();
void spawnNext();
void gameOver();
