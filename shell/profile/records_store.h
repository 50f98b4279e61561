// The records file on disk: read for showing, and updated with each result
// under a lock, so that games ending at once in several processes lose
// none of their results.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/game_records.h"

struct RecordsLoad {
    // The best of each mode, Classic first, each best first.
    std::vector<GameRecord> records;
    // One line each, for standard error.
    std::vector<std::string> diagnostics;
};

// The records of the file. A missing file holds none, without a word; a
// file that does not parse, is larger than 1 MiB, is no regular file or
// cannot be read gives none with one diagnostic naming it, and is left as
// it is.
RecordsLoad loadRecords(const std::filesystem::path& file);
// The records at recordsFilePath(); none when the system names no place.
RecordsLoad loadRecords();

struct RecordSaving {
    // Whether the result is among the records now.
    bool entered = false;
    // Things the caller should print, one line each: a damaged file that
    // was moved aside.
    std::vector<std::string> diagnostics;
    // Empty when all went well; else why the records could not be saved,
    // naming the path and the system's words, for one line on standard
    // error. The game goes on either way.
    std::string error;
    // When the records could be read: as they stand afterwards, each mode's
    // best first.
    std::vector<GameRecord> records;
};

// How a result joins the records: enterRecord's rules, or another merge
// for tests that must keep more.
using RecordsMerge = bool (*)(std::vector<GameRecord>& records, const GameRecord& result);

// Adds the result to the records in file, creating its folder as needed.
// Holding the lock file "FILE.lock" (waited for 2 seconds at most: a lock
// held longer makes an error, and the game plays on) it reads the records,
// merges the result and, when it entered, writes them whole in the file's
// place (profile_files.h: FileReplacement). A file that is a symbolic link
// is written through to its target and stays a link; a link that leads
// nowhere, or into a folder that cannot be written, is an error naming both
// paths. A file that does not parse or is larger than 1 MiB is moved aside,
// beside the file it is, as "FILE.bad" (or "FILE.bad.2", "FILE.bad.3"...,
// never over an earlier one) just before the new one takes its place. A
// result whose local date or offset the file cannot hold is stamped in UTC
// (records_file.h: withWritableStamp).
RecordSaving addRecord(const GameRecord& result, const std::filesystem::path& file,
                       RecordsMerge merge = enterRecord);
// Adds the result to the records at recordsFilePath().
RecordSaving addRecord(const GameRecord& result);
