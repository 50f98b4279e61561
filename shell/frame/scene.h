// One whole frame drawn from a snapshot of the game state: the picture
// panel, the help screen, or the board scene with the menu in front of it.
#pragma once

#include "game/game_state.h"
#include "shell/frame/play_overlay.h"

// Draws the frame for the state as it is now. Main thread, context current.
void drawFrame();

// The frame for a given state, with the pause notice and the statistics
// panel over it; drawFrame draws a snapshot through it, with no overlay.
void drawFrameOf(const GameState& state, const PlayOverlay& overlay = {});

// The pause notice and the statistics panel alone, as drawFrameOf draws them
// last, over the screen.
void drawPlayOverlay(const PlayOverlay& overlay);
