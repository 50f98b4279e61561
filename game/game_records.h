// The records of finished games: what a result holds and which results are
// the best. Pure rules, with no file and no clock; the shell stores the
// records and stamps each result with its local date and time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class GameMode : std::uint8_t { Classic, Challenge };

// A game that ended by game over, with the moment it ended.
struct GameRecord {
    GameMode mode = GameMode::Classic;
    std::uint32_t rows = 0;
    std::int32_t level = 1;
    std::uint32_t pieces = 0;
    std::uint32_t playSeconds = 0;
    // The end as seconds since 1970-01-01 UTC, and the local clock's offset
    // from UTC then, so the local date and time can be written back out.
    std::int64_t endedAt = 0;
    std::int32_t utcOffsetMinutes = 0;
    // The file name of the game's replay in the replays folder, which the
    // shell fills in; empty when the game has none.
    std::string replay;

    bool operator==(const GameRecord&) const = default;
};

// How many results of each mode the records keep.
inline constexpr std::size_t kRecordsPerMode = 10;

// Whether a ranks before b: more rows, then a higher level, then the earlier
// end. Results of different modes are never compared by the records.
bool ranksBefore(const GameRecord& a, const GameRecord& b);

// The records of one mode, best first, at most kRecordsPerMode of them. A
// game that cleared no row is no result, and is never among them.
std::vector<GameRecord> bestOfMode(const std::vector<GameRecord>& records, GameMode mode);

// Adds the result to the records when it is among the best of its mode, and
// keeps only the best of each mode, Classic first, each best first. Answers
// whether the result is now among them.
bool enterRecord(std::vector<GameRecord>& records, const GameRecord& result);
