// What the records screen shows: the records as the player's file last
// gave them, and the place of the game that ended last, kept for the main
// loop and the timer thread, which both picture frames.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/game_records.h"
#include "shell/program/records_table.h"

// The records as they stand now, each mode's best first.
void setRecordsShown(const std::vector<GameRecord>& records);

// The place the last game took among the records of its mode, or none when
// it did not enter them.
void setLastGamePlace(const std::optional<LastGamePlace>& place);

// The records screen's table in the interface's language.
RecordsTable recordsTableNow();

// The records in the order the screen lists them, Classic's best first,
// then Challenge's.
std::vector<GameRecord> recordsInScreenOrder();
