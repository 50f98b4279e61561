/*
 * Formats records as plain text in fixed columns and prints them for the command line. listRecords
 * only builds the text, while printPlayerRecords reads the file and picks the stream and exit
 * status.
 */
#include "shell/program/records_listing.h"

#include <cstdio>

#include "shell/profile/records_file.h"
#include "shell/profile/records_store.h"
#include "shell/program/exit_status.h"

namespace {

// "YYYY-MM-DD HH:MM" of the record's own local time.
std::string endedAtText(const GameRecord& record) {
    const std::string iso = formatLocalTime(record.endedAt, record.utcOffsetMinutes);
    // Takes the ten characters of the date and the five from position 11, leaving out the
    // separator and whatever follows the minutes.
    return iso.substr(0, 10) + " " + iso.substr(11, 5);
}

std::string recordLine(const GameRecord& record) {
    char line[96];
    // The widths line up with the heading in modeListing, so the two change together. 125 seconds
    // print as 2:05, and 3725 as 62:05, without hours.
    std::snprintf(line, sizeof line, "  %6u %6d %7u %4u:%02u  %s\n", record.rows, record.level,
                  record.pieces, record.playSeconds / 60, record.playSeconds % 60,
                  endedAtText(record).c_str());
    return line;
}

std::string modeListing(const char* title, const std::vector<GameRecord>& best) {
    std::string text = std::string(title) + "\n";
    if (best.empty()) {
        return text + "  no records yet\n";
    }
    text += "    rows  level  pieces    time  date\n";
    for (const GameRecord& record : best) {
        text += recordLine(record);
    }
    return text;
}

}  // namespace

std::string listRecords(const std::vector<GameRecord>& records) {
    return modeListing("Classic", bestOfMode(records, GameMode::Classic)) +
           modeListing("Challenge", bestOfMode(records, GameMode::Challenge));
}

int printPlayerRecords() {
    const RecordsLoad load = loadRecords();
    // A single diagnostic is enough to print no listing at all, even if some records were read.
    if (!load.diagnostics.empty()) {
        for (const std::string& line : load.diagnostics) {
            std::fprintf(stderr, "calvex: %s\n", line.c_str());
        }
        return kExitStartFailed;
    }
    std::fputs(listRecords(load.records).c_str(), stdout);
    return kExitQuit;
}
