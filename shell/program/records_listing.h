// The records as `calvex --records` prints them: the records screen's table
// (records_table.h) in the language given, Classic, then Challenge, each
// best first, one line per record with its place, rows, level, pieces, time
// and the local date and time it ended, in columns as a terminal shows them.
#pragma once

#include <string>
#include <vector>

#include "game/game_records.h"
#include "shell/texts/language.h"

std::string listRecords(const std::vector<GameRecord>& records, Language language);

// What `calvex --records` does: the listing of the player's records on
// standard output, in the language the game would speak, with the status
// 0; a records file that cannot be read (damaged, unreadable, no regular
// file) is no "no records yet" but what is wrong, on standard error, with
// the status 1.
int printPlayerRecords(Language language);
