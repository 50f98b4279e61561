/*
 * Holds the records and the last game's place behind one mutex, and works out the table or the
 * flat list anew at each call. Callers get results of their own and need no lock.
 */
#include "shell/program/records_on_screen.h"

#include <mutex>

#include "shell/texts/language.h"

namespace {

std::mutex shownMutex;
std::vector<GameRecord> shownRecords;
std::optional<LastGamePlace> lastGamePlace;

}  // namespace

void setRecordsShown(const std::vector<GameRecord>& records) {
    const std::lock_guard lock(shownMutex);
    shownRecords = records;
}

void setLastGamePlace(const std::optional<LastGamePlace>& place) {
    const std::lock_guard lock(shownMutex);
    lastGamePlace = place;
}

RecordsTable recordsTableNow() {
    const std::lock_guard lock(shownMutex);
    return recordsTableOf(shownRecords, lastGamePlace, interfaceLanguage());
}

std::vector<GameRecord> recordsInScreenOrder() {
    const std::lock_guard lock(shownMutex);
    // Positions run on across the modes: with three Classic records, the first Challenge record is
    // at index 3.
    std::vector<GameRecord> listed = bestOfMode(shownRecords, GameMode::Classic);
    const std::vector<GameRecord> challenge = bestOfMode(shownRecords, GameMode::Challenge);
    listed.insert(listed.end(), challenge.begin(), challenge.end());
    return listed;
}
