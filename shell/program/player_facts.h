// The facts from the player's files that frames show (the best rows of each
// mode, the name of the pause key), kept for the main loop and the timer
// thread, which both picture frames.
#pragma once

#include "game/game_lock.h"
#include "shell/frame/play_overlay.h"

PlayerFacts currentPlayerFacts();
void setPlayerFacts(const PlayerFacts& facts);

// The overlay of a snapshot with the facts in force.
PlayOverlay overlayOf(const PlaySnapshot& snapshot);
