/*
 * Ranks results and trims the records: enterRecord appends the result, rebuilds the list from the
 * best of each mode, then looks the result up in what is left.
 */
#include "game_records.h"

#include <algorithm>

bool ranksBefore(const GameRecord& a, const GameRecord& b) {
    if (a.rows != b.rows) {
        return a.rows > b.rows;
    }
    if (a.level != b.level) {
        return a.level > b.level;
    }
    return a.endedAt < b.endedAt;
}

std::vector<GameRecord> bestOfMode(const std::vector<GameRecord>& records, GameMode mode) {
    std::vector<GameRecord> best;
    std::copy_if(
        records.begin(), records.end(), std::back_inserter(best),
        [mode](const GameRecord& record) { return record.mode == mode && record.rows > 0; });
    // Stable, so of two results that rank alike the one entered earlier stays ahead, and in a full
    // list the newcomer is cut.
    std::stable_sort(best.begin(), best.end(), ranksBefore);
    if (best.size() > kRecordsPerMode) {
        best.resize(kRecordsPerMode);
    }
    return best;
}

bool enterRecord(std::vector<GameRecord>& records, const GameRecord& result) {
    records.push_back(result);
    std::vector<GameRecord> kept = bestOfMode(records, GameMode::Classic);
    const std::vector<GameRecord> challenge = bestOfMode(records, GameMode::Challenge);
    kept.insert(kept.end(), challenge.begin(), challenge.end());
    records = std::move(kept);
    return std::find(records.begin(), records.end(), result) != records.end();
}
