// The records as `calvex --records` prints them: Classic, then Challenge,
// each best first, one line per record with its rows, level, pieces, time
// and the local date and time it ended.
#pragma once

#include <string>
#include <vector>

#include "game/game_records.h"

std::string listRecords(const std::vector<GameRecord>& records);
