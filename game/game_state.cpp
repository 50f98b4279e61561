/*
 * Defines the shared record and sets its start-up values; the board and the falling piece get
 * theirs from newGame.
 */
#include "game_state.h"

GameState gameState;

void initGameState() {
    gameState.quitRequested = false;
    gameState.unfocused = false;
    gameState.menuVisible = true;
    gameState.sceneSpin = 0.0f;
    gameState.menuSelection = kMenuClassic;
    gameState.helpVisible = false;
    gameState.challengeMode = false;
    gameState.stackVisible = true;
    gameState.soundOn = true;
}
