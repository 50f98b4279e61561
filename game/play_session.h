// The play beside GameState: the player's pause, the statistics panel and
// the number and statistics of the current game. Guarded by the game lock
// like GameState (game_lock.h).
#pragma once

#include <cstdint>

#include "game_state.h"

struct PlaySession {
    // The player paused the game. It holds the game only while the menu is
    // hidden (pausedInPlay); it outlasts the menu and a loss of focus, and
    // the next game ends it.
    bool paused = false;
    // The statistics panel is shown; only Tab and setPanelVisible change it.
    bool panelVisible = false;

    // The current game's number: 1 for the first game, raised by each new
    // game, so that what the shell does with a result names its game.
    std::uint32_t gameNumber = 0;
    // The current game: pieces locked, and time played (menu hidden, window
    // focused, not paused, not ended), both frozen once the game has ended.
    std::uint32_t piecesPlaced = 0;
    std::uint32_t playMilliseconds = 0;
    // The current game ended by game over; stays set until the next game,
    // even when the ended game is resumed with Escape.
    bool gameEnded = false;
};

// The program's single play session. Shared by the window thread and the
// timer thread under the game lock.
extern PlaySession playSession;

// How much play time one fastTick adds.
inline constexpr std::uint32_t kPlayTickMilliseconds = 10;

// The whole seconds of play time, as the panel and the result count them.
std::uint32_t playSecondsOf(const PlaySession& session);

// The rules of the session; the caller holds the game lock.

// Whether the player's pause holds the game: paused with the menu hidden.
// Then no timer acts and the piece keys do nothing.
bool pauseHolds(const GameState& state, const PlaySession& session);

// pauseHolds for the game as it is now.
bool pausedInPlay();

// Toggles the pause while the menu is hidden; in the menu it does nothing.
void togglePause();

// Numbers a new game, starts its statistics and ends its pause (newGame).
void startSessionGame();

// Counts a locked piece of a game that has not ended.
void countLockedPiece();

// Adds one fastTick to the play time while the game is being played: menu
// hidden, window focused and not ended (fastTick does not run in the pause).
void countPlayTick();

// The first game over of a game: reports effect::GameEnded with the game's
// number and result. A resumed game that ends again reports nothing.
void endSessionGame();

// For the shell; takes the game lock, so it may not be called from an
// EffectSink (which runs with the lock held). Sets whether the panel is
// shown, as the settings say at start-up.
void setPanelVisible(bool visible);
