#include "shell/profile/records_store.h"

#include <utility>

#include "shell/profile/profile_files.h"
#include "shell/profile/profile_paths.h"
#include "shell/profile/records_file.h"

namespace {

// How long a game over waits for another game's write of the records: a
// write takes milliseconds, so a lock held longer is held by a process that
// hangs or by someone else, and the game plays on without saving.
constexpr std::chrono::milliseconds kLockPatience{2000};

enum class FileState { Fine, Missing, Damaged, Unusable };

// What a records file holds, with the words for a file that holds none:
// problem names the file, for a diagnostic of its own; for a file that
// cannot be used, cause says the same without the name, for a message that
// names the file already.
struct RecordsOnDisk {
    FileState state = FileState::Fine;
    std::vector<GameRecord> records;
    std::string problem;
    std::string cause;
};

RecordsOnDisk unreadFile(FileState state, const std::string& label, const std::string& cause) {
    return {state, {}, label + ": " + cause, cause};
}

RecordsOnDisk readRecordsFile(const std::filesystem::path& file) {
    const FileContents contents = readSmallRegularFile(file, kLargestProfileFile);
    const std::string label = displayPath(file);
    switch (contents.result) {
        case FileReadResult::Missing:
            return {FileState::Missing, {}, {}, {}};
        case FileReadResult::TooLarge:
            return unreadFile(FileState::Damaged, label, whyNotRead(contents));
        case FileReadResult::NotRegular:
        case FileReadResult::Failed:
            return unreadFile(FileState::Unusable, label, whyNotRead(contents));
        case FileReadResult::Read:
            break;
    }
    RecordsText parsed = parseRecords(contents.text);
    if (parsed.badLine != 0) {
        return {FileState::Damaged,
                {},
                label + ":" + std::to_string(parsed.badLine) + ": " + parsed.problem,
                {}};
    }
    return {FileState::Fine, std::move(parsed.records), {}, {}};
}

std::vector<GameRecord> bestOfEachMode(const std::vector<GameRecord>& records) {
    std::vector<GameRecord> best = bestOfMode(records, GameMode::Classic);
    const std::vector<GameRecord> challenge = bestOfMode(records, GameMode::Challenge);
    best.insert(best.end(), challenge.begin(), challenge.end());
    return best;
}

std::filesystem::path withSuffix(std::filesystem::path file, const char* suffix) {
    file += suffix;
    return file;
}

RecordSaving failedSaving(const std::string& where, const std::string& cause) {
    return {false, {}, "cannot save the result in " + where + ": " + cause, {}};
}

RecordSaving failedSaving(const std::filesystem::path& file, const std::string& cause) {
    return failedSaving(displayPath(file), cause);
}

// Writes the records in place of the file, a damaged one moved aside
// first, under the file's lock.
RecordSaving replaceRecords(const std::filesystem::path& file, RecordsOnDisk& stored) {
    FileReplacement replacement(file);
    if (!replacement.write(formatRecords(stored.records))) {
        return failedSaving(replacement.where(), replacement.cause());
    }
    RecordSaving saving;
    if (stored.state == FileState::Damaged) {
        const std::filesystem::path damaged = replacement.replaced();
        std::string cause;
        const auto aside = moveAsideUnderFreeName(damaged, withSuffix(damaged, ".bad"), cause);
        if (!aside) {
            return failedSaving(replacement.where(), cause);
        }
        saving.diagnostics.push_back(stored.problem + "; moved aside as " + displayPath(*aside));
    }
    if (!replacement.commit()) {
        saving.error = failedSaving(replacement.where(), replacement.cause()).error;
        return saving;
    }
    saving.entered = true;
    saving.records = std::move(stored.records);
    return saving;
}

}  // namespace

RecordsLoad loadRecords(const std::filesystem::path& file) {
    RecordsOnDisk stored = readRecordsFile(file);
    if (stored.state == FileState::Damaged || stored.state == FileState::Unusable) {
        return {{}, {stored.problem + "; no records are read"}};
    }
    return {bestOfEachMode(stored.records), {}};
}

RecordsLoad loadRecords() {
    const std::filesystem::path file = recordsFilePath();
    return file.empty() ? RecordsLoad{} : loadRecords(file);
}

RecordSaving addRecord(const GameRecord& result, const std::filesystem::path& file,
                       RecordsMerge merge) {
    const GameRecord stamped = withWritableStamp(result);
    if (!isWritable(stamped)) {
        return failedSaving(file, "the result's mode or level is out of range");
    }
    std::string cause;
    if (!makeFolderOf(file, cause)) {
        return failedSaving(file, cause);
    }
    const ExclusiveFileLock lock(withSuffix(file, ".lock"), kLockPatience);
    if (!lock.held()) {
        return failedSaving(file, lock.cause());
    }
    RecordsOnDisk stored = readRecordsFile(file);
    if (stored.state == FileState::Unusable) {
        return failedSaving(file, stored.cause);
    }
    if (!merge(stored.records, stamped)) {
        return {false, {}, {}, std::move(stored.records)};
    }
    return replaceRecords(file, stored);
}

RecordSaving addRecord(const GameRecord& result) {
    const std::filesystem::path file = recordsFilePath();
    if (file.empty()) {
        return {
            false, {}, "cannot save the result: the system names no folder for the records", {}};
    }
    return addRecord(result, file);
}
