// What the frame tests draw: a game in play with a stack, a preview, lamps
// and a falling piece, and the drawing state of the game without its
// pictures, so that frames follow the drawing code and not the art.
#pragma once

#include "game/game_state.h"

// A game in play: walls, a ragged stack, three lamps, a piece near the top.
GameState playState();

// The game's drawing state as prepareRenderer leaves it, without pictures.
// Needs the current context.
void prepareUntexturedRenderer();
