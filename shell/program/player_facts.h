// The facts from the player's files that frames show (the best rows of each
// mode, the player's keys, what became of the last game stored),
// kept for the main loop and the timer thread, which both picture frames.
#pragma once

#include <vector>

#include "game/game_lock.h"
#include "game/game_records.h"
#include "shell/frame/play_overlay.h"

PlayerFacts currentPlayerFacts();

// The best rows of each mode from these records.
void setBestRows(const std::vector<GameRecord>& records);
// The keys the help screen and the notices name.
void setPlayerKeys(const PlayerKeys& keys);
// What the shell did with the latest game stored.
void setStoredResult(const StoredResult& stored);

// The overlay of a snapshot with the facts in force.
PlayOverlay overlayOf(const PlaySnapshot& snapshot);
