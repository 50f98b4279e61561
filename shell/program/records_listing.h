// The records as `calvex --records` prints them: Classic, then Challenge,
// each best first, one line per record with its rows, level, pieces, time
// and the local date and time it ended.
#pragma once

#include <string>
#include <vector>

#include "game/game_records.h"

std::string listRecords(const std::vector<GameRecord>& records);

// What `calvex --records` does: the listing of the player's records on
// standard output, with the status 0; a records file that cannot be read
// (damaged, unreadable, no regular file) is no "no records yet" but what is
// wrong, on standard error, with the status 1.
int printPlayerRecords();
