// The records in the running game: read at start-up for the panel, and each
// game over stored by the main loop, away from the game lock and the timer
// thread that report it.
#pragma once

#include <cstdint>

#include "game/game_records.h"

#include <vector>

// The records of the player's file; a file that cannot be used is named on
// standard error and gives none.
std::vector<GameRecord> readPlayerRecords();

// Reads the records file and gives the panel the best rows of each mode.
void loadPlayerRecords();

// Keeps a finished game for the main loop; called by the effect sink, with
// the game lock held, on either thread. Wakes the main loop.
void noteEndedGame(const GameRecord& result);

// Stores the games noted since the last call, each stamped with the local
// date and time, marks a result that entered the records and updates the
// panel's best rows. The first failed write is named on standard error;
// play goes on either way. Main thread.
void storeEndedGames();

// The record of a result that ended at `now` (seconds since 1970 UTC),
// with the local clock's offset from UTC at that moment.
GameRecord stampedAt(GameRecord result, std::int64_t now);
