// The records file's text: the line "# calvex records 1", then one line per
// record of six or seven fields separated by tabs,
//
//   mode  rows  level  pieces  seconds  date  [replay]
//   classic	42	3	118	305	2027-01-01T14:05:00+08:00
//   classic	42	3	118	305	2027-01-01T14:05:00+08:00	A.replay
//
// mode is "classic" or "challenge"; rows, pieces and seconds are unsigned
// 32-bit numbers, level a number from 1 up, all in plain decimal digits; the
// date is the local date and time the game ended, with the local clock's
// offset from UTC (ISO 8601, years 0000 to 9999, offsets up to 18 hours).
// replay, which a record written before replays were kept lacks, is the
// file name of the game's replay in the replays folder (A.replay above): at most 100 letters,
// digits, "-", "_" and ".", ending in ".replay", so that it names a file of
// that folder on every system and nothing outside it.
// Lines end with LF; a CR before it is allowed, and so is a last line
// without an end. Blank lines (nothing but spaces and tabs) after the first
// are no records and no harm, and a UTF-8 byte order mark before the first
// line is skipped.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_records.h"

struct RecordsText {
    // Every record of the file, in its order, when it parsed.
    std::vector<GameRecord> records;
    // 0 when the text parsed; else the first bad line and what is wrong.
    std::size_t badLine = 0;
    std::string problem;
};

// Parses strictly: one bad line and the text is no records file.
RecordsText parseRecords(std::string_view text);

// Whether a record can be written so that it parses back: a known mode, a
// level from 1, a date and offset within the ranges above, and no replay or
// a replay's name as above.
bool isWritable(const GameRecord& record);

// The record with a stamp the file can hold: as it is when it is writable;
// else stamped in UTC (+00:00), which any moment of the years 0000 to 9999
// has, and a moment outside those years is brought to the nearest moment
// within. A time zone over 18 hours from UTC (TZ=XYZ-19) or a clock past
// the year 9999 so loses no result.
GameRecord withWritableStamp(GameRecord record);

// Whether name can name a replay in the records, as above.
bool isReplayName(std::string_view name);

// The records file of these records, each of which must be writable.
std::string formatRecords(const std::vector<GameRecord>& records);

// The moment endedAt seconds after 1970-01-01 UTC as the local time at that
// offset, "2027-01-01T14:05:00+08:00", for a writable record's moment.
std::string formatLocalTime(std::int64_t endedAt, std::int32_t utcOffsetMinutes);
