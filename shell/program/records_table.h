// The records as one table, for the records screen and `calvex --records`
// alike: each mode's ten best, best first, with place, rows, level, pieces,
// time and date, in a language, and the last game's row marked.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/game_records.h"
#include "shell/texts/language.h"

inline constexpr std::size_t kRecordsColumns = 6;
using RecordsCells = std::array<std::string, kRecordsColumns>;

struct RecordsTableRow {
    // Place, rows, level, pieces, time (m:ss) and the local date and time
    // the game ended ("YYYY-MM-DD HH:MM"), UTF-8.
    RecordsCells cells;
    bool lastGame = false;

    bool operator==(const RecordsTableRow&) const = default;
};

struct RecordsTableMode {
    std::string title;
    // Best first; none when the mode has no records.
    std::vector<RecordsTableRow> rows;

    bool operator==(const RecordsTableMode&) const = default;
};

struct RecordsTable {
    std::string title;
    RecordsCells headings;
    // Classic, then Challenge.
    std::array<RecordsTableMode, 2> modes;
    // The words of a mode without records.
    std::string noRecords;

    bool operator==(const RecordsTable&) const = default;
};

// The game that ended last, as the records writer placed it.
struct LastGamePlace {
    GameMode mode = GameMode::Classic;
    int place = 1;  // 1 to kRecordsPerMode

    bool operator==(const LastGamePlace&) const = default;
};

RecordsTable recordsTableOf(const std::vector<GameRecord>& records,
                            const std::optional<LastGamePlace>& lastGame, Language language);
