// The play beside GameState: the player's pause, the statistics panel, the
// number and statistics of the current game, the card that shows its result
// and whether the game keeps its first look. Guarded by the game lock like
// GameState (game_lock.h).
#pragma once

#include <cstdint>

#include "game_state.h"

enum class ShellScreen : std::uint8_t { none, records, settings };

struct PlaySession {
    // The player paused the game. It holds the game only while the menu is
    // hidden (pausedInPlay); it outlasts the menu and a loss of focus, and
    // the next game ends it.
    bool paused = false;
    // The statistics panel is shown; only Tab and setPanelVisible change it.
    bool panelVisible = false;
    // The game keeps its first look and keys, without the additions made
    // since: no result card, and the pause shown as a line in the corner.
    // Only setClassicView changes it.
    bool classicView = false;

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
    // The card with the ended game's result stands over the board in place
    // of the menu, which waits behind it: from the first game over of a game
    // played on the board (not under the help screen), outside the classic
    // view, until a key is pressed.
    bool resultCardShown = false;
    // The shell's screen over the board, opened from the menu or the pause:
    // none, the records or the settings. While one is open the game takes
    // no key; only setShellScreen changes it.
    ShellScreen shellScreen = ShellScreen::none;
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
// number and result, and shows the result card. A resumed game that ends
// again reports nothing and shows no card.
void endSessionGame();

// Whether a key press goes to the result card: it closes the card, leaving
// the menu as a game over shows it (square, not yet turning), and does
// nothing else. A held key's auto-repeat leaves the card standing.
bool resultCardTakesKey(bool repeated);

// For the shell; each takes the game lock, so none may be called from an
// EffectSink (which runs with the lock held).

// Sets whether the panel is shown, as the settings say at start-up.
void setPanelVisible(bool visible);

// Sets whether the game keeps its first look, as the settings say at
// start-up.
void setClassicView(bool classic);

// Opens or closes the shell's screen over the board.
void setShellScreen(ShellScreen screen);

// Sets the sound on or off, as the settings screen does.
void setSoundOn(bool on);
