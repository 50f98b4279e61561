// The records in the running game: read at start-up for the panel, each game
// over stored on the records writer's thread (records_writer.h), away from
// the game lock, the timer thread and the drawing thread, and what storing
// it gave shown by the main loop.
#pragma once

#include <cstdint>
#include <vector>

#include "game/effect_sink.h"
#include "game/game_records.h"
#include "shell/profile/records_store.h"
#include "shell/program/records_writer.h"

// The records of the player's file; a file that cannot be used is named on
// standard error and gives none, with its diagnostic.
RecordsLoad readPlayerRecords();

// Reads the records file, gives the panel the best rows of each mode and
// the records screen the records, and posts the player a notice of a file
// that cannot be used, in the interface's language.
void loadPlayerRecords();

// The ended game with the moment it ended, taken now; the records writer
// may come to it later.
effect::GameEnded endedNow(effect::GameEnded ended);

// A store of one run's ended games in the player's records file: each
// result is stamped with the local clock's offset from UTC at the moment it
// ended, and answered with the place it took in its mode's records. The
// diagnostics go to standard error, and so, once a run, does the first
// failed save; play goes on either way.
GameStore playerRecordsStore();

// Gives the frames what storing each game gave: the best rows of each mode
// and the records when a result entered them, the answer for the game's
// number and the last game's place, and a notice of a save that failed.
// Main thread.
void showStoredGames(const std::vector<StoredGame>& stored);

// The record of a result that ended at `now` (seconds since 1970 UTC),
// with the local clock's offset from UTC at that moment.
GameRecord stampedAt(GameRecord result, std::int64_t now);
