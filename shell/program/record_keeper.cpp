#include "shell/program/record_keeper.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "game/play_session.h"
#include "shell/platform/platform.h"
#include "shell/profile/records_store.h"
#include "shell/program/player_facts.h"

namespace {

std::mutex endedMutex;
std::vector<GameRecord> endedGames;
bool writeFailureSaid = false;

std::vector<GameRecord> takeEndedGames() {
    const std::lock_guard lock(endedMutex);
    return std::exchange(endedGames, {});
}

void printLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

// The local calendar time of `now`, counted as if it were UTC, less `now`.
std::int32_t utcOffsetMinutesAt(std::int64_t now) {
    const std::time_t moment = static_cast<std::time_t>(now);
    const std::tm* local = std::localtime(&moment);
    if (local == nullptr) {
        return 0;
    }
    using namespace std::chrono;
    const sys_days day{year{local->tm_year + 1900} / (local->tm_mon + 1) / local->tm_mday};
    const std::int64_t localSeconds = day.time_since_epoch().count() * 86400LL +
                                      local->tm_hour * 3600LL + local->tm_min * 60LL +
                                      local->tm_sec;
    return static_cast<std::int32_t>((localSeconds - now) / 60);
}

std::int64_t secondsNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

void store(const GameRecord& result) {
    const RecordSaving saving = addRecord(stampedAt(result, secondsNow()));
    printLines(saving.diagnostics);
    if (!saving.error.empty() && !writeFailureSaid) {
        std::fprintf(stderr, "calvex: the records are not saved: %s\n", saving.error.c_str());
        writeFailureSaid = true;
    }
    if (saving.entered) {
        markLastResultEntered();
        setBestRows(saving.records);
    }
}

}  // namespace

std::vector<GameRecord> readPlayerRecords() {
    RecordsLoad load = loadRecords();
    printLines(load.diagnostics);
    return std::move(load.records);
}

void loadPlayerRecords() {
    setBestRows(readPlayerRecords());
}

void noteEndedGame(const GameRecord& result) {
    {
        const std::lock_guard lock(endedMutex);
        endedGames.push_back(result);
    }
    platform::wakeEventLoop();
}

void storeEndedGames() {
    const std::vector<GameRecord> ended = takeEndedGames();
    if (ended.empty()) {
        return;
    }
    for (const GameRecord& result : ended) {
        store(result);
    }
}

GameRecord stampedAt(GameRecord result, std::int64_t now) {
    result.endedAt = now;
    result.utcOffsetMinutes = utcOffsetMinutesAt(now);
    return result;
}
