/*
 * Carries records between the player's file and the frames. At start-up loadPlayerRecords fills
 * the panel, the records screen and the notices. For a game that ends, endedNow fixes the moment,
 * the function from playerRecordsStore later stamps and saves the result, and showStoredGames puts
 * the answers on show. The store itself touches no shared display state, which is why its answer
 * carries the records and any error along.
 */
#include "shell/program/record_keeper.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shell/profile/records_store.h"
#include "shell/program/player_facts.h"
#include "shell/program/player_notices.h"
#include "shell/program/records_on_screen.h"

namespace {

void printLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

// The local calendar time of moment into local; false when it has none.
// localtime shares one result between threads, and the records writer is
// a thread of its own.
bool localTimeOf(std::time_t moment, std::tm& local) {
#if defined(_WIN32)
    return localtime_s(&local, &moment) == 0;
#else
    return localtime_r(&moment, &local) != nullptr;
#endif
}

// The local calendar time of `now`, counted as if it were UTC, less `now`.
std::int32_t utcOffsetMinutesAt(std::int64_t now) {
    std::tm calendar{};
    if (!localTimeOf(static_cast<std::time_t>(now), calendar)) {
        // Without a calendar time the offset falls back to 0, so the record reads as UTC.
        return 0;
    }
    const std::tm* local = &calendar;
    using namespace std::chrono;
    // tm counts years from 1900 and months from 0, hence the two shifts.
    const sys_days day{year{local->tm_year + 1900} / (local->tm_mon + 1) / local->tm_mday};
    // For now = 0 on a clock one hour ahead, local time is 01:00 on day 0: 3600 seconds, an offset
    // of 60. Five hours behind, it is 19:00 on day -1: -86400 + 68400 = -18000 seconds, an offset
    // of -300.
    const std::int64_t localSeconds = day.time_since_epoch().count() * 86400LL +
                                      local->tm_hour * 3600LL + local->tm_min * 60LL +
                                      local->tm_sec;
    return static_cast<std::int32_t>((localSeconds - now) / 60);
}

std::int64_t secondsNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// The place of the record among the best of its mode, counted from 1.
std::optional<int> placeAmong(const std::vector<GameRecord>& records, const GameRecord& record) {
    const std::vector<GameRecord> best = bestOfMode(records, record.mode);
    // The record is found by equality, so it must be the stamped one that was handed to addRecord.
    // Among equal records the first one's place is given.
    const auto found = std::find(best.begin(), best.end(), record);
    if (found == best.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - best.begin()) + 1;
}

StoredGame storedGameOf(std::uint32_t gameNumber, const GameRecord& record, RecordSaving saving) {
    StoredGame stored{
        {gameNumber, std::nullopt, !saving.error.empty()}, {}, record.mode, saving.error};
    if (saving.entered) {
        // The place has to be worked out before the next line moves the records away. A result
        // that did not enter leaves both the place and the records empty.
        stored.answer.recordsPlace = placeAmong(saving.records, record);
        stored.records = std::move(saving.records);
    }
    return stored;
}

}  // namespace

RecordsLoad readPlayerRecords() {
    RecordsLoad load = loadRecords();
    printLines(load.diagnostics);
    return load;
}

void loadPlayerRecords() {
    const RecordsLoad load = readPlayerRecords();
    setBestRows(load.records);
    setRecordsShown(load.records);
    postFileNotices(Text::NoticeRecordsFile, load.diagnostics);
}

effect::GameEnded endedNow(effect::GameEnded ended) {
    ended.result.endedAt = secondsNow();
    return ended;
}

GameStore playerRecordsStore() {
    // The flag lives in the function object, so each call of playerRecordsStore starts with a
    // failure still to be said.
    return [failureSaid = false](const effect::GameEnded& ended) mutable {
        const GameRecord record = stampedAt(ended.result, ended.result.endedAt);
        RecordSaving saving = addRecord(record);
        printLines(saving.diagnostics);
        // The exchange runs only when there is an error, so successful saves before the first
        // failure do not use up the one message.
        if (!saving.error.empty() && !std::exchange(failureSaid, true)) {
            std::fprintf(stderr, "calvex: the records are not saved: %s\n", saving.error.c_str());
        }
        return storedGameOf(ended.gameNumber, record, std::move(saving));
    };
}

void showStoredGames(const std::vector<StoredGame>& stored) {
    for (const StoredGame& game : stored) {
        // Empty records mean the result did not enter, and the rows and table already shown stay
        // as they are.
        if (!game.records.empty()) {
            setBestRows(game.records);
            setRecordsShown(game.records);
        }
        setStoredResult(game.answer);
        // A game without a place sets nullopt, which takes the mark off an earlier game's row.
        // With several games in the list, the last one decides.
        setLastGamePlace(game.answer.recordsPlace
                             ? std::optional(LastGamePlace{game.mode, *game.answer.recordsPlace})
                             : std::nullopt);
        if (!game.problem.empty()) {
            postFileNotices(Text::NoticeRecordsFile, {game.problem});
        }
    }
}

GameRecord stampedAt(GameRecord result, std::int64_t now) {
    result.endedAt = now;
    result.utcOffsetMinutes = utcOffsetMinutesAt(now);
    return result;
}
