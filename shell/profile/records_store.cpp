#include "shell/profile/records_store.h"

#include <system_error>
#include <utility>

#include "shell/profile/profile_files.h"
#include "shell/profile/profile_paths.h"
#include "shell/profile/records_file.h"

namespace {

enum class FileState { Fine, Missing, Damaged, Unusable };

// What a records file holds, with the words for a file that holds none.
struct RecordsOnDisk {
    FileState state = FileState::Fine;
    std::vector<GameRecord> records;
    std::string problem;
};

RecordsOnDisk readRecordsFile(const std::filesystem::path& file) {
    const FileContents contents = readSmallRegularFile(file, kLargestProfileFile);
    const std::string label = displayPath(file);
    switch (contents.result) {
        case FileReadResult::Missing:
            return {FileState::Missing, {}, {}};
        case FileReadResult::TooLarge:
            return {FileState::Damaged, {}, label + ": " + whyNotRead(contents)};
        case FileReadResult::NotRegular:
        case FileReadResult::Failed:
            return {FileState::Unusable, {}, label + ": " + whyNotRead(contents)};
        case FileReadResult::Read:
            break;
    }
    RecordsText parsed = parseRecords(contents.text);
    if (parsed.badLine != 0) {
        return {FileState::Damaged,
                {},
                label + ":" + std::to_string(parsed.badLine) + ": " + parsed.problem};
    }
    return {FileState::Fine, std::move(parsed.records), {}};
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

RecordSaving failedSaving(const std::filesystem::path& file, const std::string& cause) {
    return {false, {}, "cannot save the result in " + displayPath(file) + ": " + cause, {}};
}

// Makes the folder of file with its parents; the cause when it cannot.
bool makeFolderOf(const std::filesystem::path& file, std::string& cause) {
    const std::filesystem::path folder = file.parent_path();
    std::error_code error;
    if (folder.empty() || std::filesystem::is_directory(folder, error)) {
        return true;
    }
    std::filesystem::create_directories(folder, error);
    if (error) {
        cause = error.message() + " (" + displayPath(folder) + ")";
        return false;
    }
    return true;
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
    if (!isWritable(result)) {
        return failedSaving(file, "the result's level, date or offset is out of range");
    }
    std::string cause;
    if (!makeFolderOf(file, cause)) {
        return failedSaving(file, cause);
    }
    const ExclusiveFileLock lock(withSuffix(file, ".lock"));
    if (!lock.held()) {
        return failedSaving(file, lock.cause());
    }
    RecordsOnDisk stored = readRecordsFile(file);
    if (stored.state == FileState::Unusable) {
        return failedSaving(file, stored.problem);
    }
    RecordSaving saving;
    saving.entered = merge(stored.records, result);
    if (!saving.entered) {
        saving.records = std::move(stored.records);
        return saving;
    }
    if (stored.state == FileState::Damaged) {
        const std::filesystem::path aside = withSuffix(file, ".bad");
        if (!renameReplacing(file, aside, cause)) {
            return failedSaving(file, cause);
        }
        saving.diagnostics.push_back(stored.problem + "; moved aside as " + displayPath(aside));
    }
    if (!replaceFile(file, formatRecords(stored.records), cause)) {
        saving.entered = false;
        saving.error = failedSaving(file, cause).error;
        return saving;
    }
    saving.records = std::move(stored.records);
    return saving;
}

RecordSaving addRecord(const GameRecord& result) {
    const std::filesystem::path file = recordsFilePath();
    if (file.empty()) {
        return {
            false, {}, "cannot save the result: the system names no folder for the records", {}};
    }
    return addRecord(result, file);
}
