/*
 * Saves a finished game's replay under a name built from its end time, mode and rows, and thins
 * out old ones. saveReplay takes the folder's lock, tries numbered names until one is free, writes
 * the file and then calls pruneReplays while the lock is still held. Pruning recognises and orders
 * files through partsOf, which reads the names replayFileName builds, so those two must change
 * together.
 */
#include "shell/replay/replay_folder.h"

#include <algorithm>
#include <chrono>
#include <system_error>

#include "shell/profile/profile_files.h"
#include "shell/profile/profile_paths.h"
#include "shell/profile/records_file.h"

namespace {

// How long a replay waits for another program's write in the folder.
constexpr std::chrono::milliseconds kLockPatience{2000};
// The names tried for the games of one second and kind.
constexpr int kNamesPerSecond = 1000;
constexpr std::string_view kSuffix = ".replay";
// "2027-01-05-140500", the name's first part.
constexpr std::size_t kDateLength = 17;

std::string_view modeName(GameMode mode) {
    return mode == GameMode::Challenge ? "challenge" : "classic";
}

bool isDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// "0000-00-00-000000": digits and dashes where a replay's date has them.
bool isDate(std::string_view date) {
    // Must stay as long as kDateLength, or no name could match. Only the shape is tested, so
    // "9999-99-99-999999" passes.
    constexpr std::string_view kPattern = "0000-00-00-000000";
    if (date.size() != kPattern.size()) {
        return false;
    }
    for (std::size_t i = 0; i < date.size(); ++i) {
        const bool dash = kPattern[i] == '-';
        if (dash ? date[i] != '-' : !isDigits(date.substr(i, 1))) {
            return false;
        }
    }
    return true;
}

// What orders a replay among the others: its date, then its number.
struct ReplayNameParts {
    // A view into the name given to partsOf, valid while that string lives.
    std::string_view date;
    int number = 1;
};

// DATE-MODE-ROWS.replay or DATE-MODE-ROWS-NUMBER.replay, NUMBER from 2.
std::optional<ReplayNameParts> partsOf(std::string_view name) {
    if (!name.ends_with(kSuffix) || name.size() <= kDateLength + kSuffix.size() ||
        !isDate(name.substr(0, kDateLength)) || name[kDateLength] != '-') {
        return std::nullopt;
    }
    std::string_view rest = name.substr(kDateLength + 1);
    // "2027-01-05-140500-classic-42-2.replay" leaves "classic-42-2" here: mode "classic", rows
    // "42", number "2".
    rest.remove_suffix(kSuffix.size());
    const std::size_t modeEnd = rest.find('-');
    const std::string_view mode = rest.substr(0, modeEnd);
    if ((mode != "classic" && mode != "challenge") || modeEnd == std::string_view::npos) {
        return std::nullopt;
    }
    rest.remove_prefix(modeEnd + 1);
    const std::size_t rowsEnd = rest.find('-');
    const std::string_view rows = rest.substr(0, rowsEnd);
    // Ten digits hold the largest 32-bit count, 4294967295.
    if (!isDigits(rows) || rows.size() > 10) {
        return std::nullopt;
    }
    const ReplayNameParts parts{name.substr(0, kDateLength), 1};
    if (rowsEnd == std::string_view::npos) {
        return parts;
    }
    const std::string_view number = rest.substr(rowsEnd + 1);
    // An empty number fails isDigits before number[0] is read, and four digits keep std::stoi in
    // range. "1" is refused because the first replay of a second carries no number.
    if (!isDigits(number) || number.size() > 4 || number[0] == '0' || number == "1") {
        return std::nullopt;
    }
    return ReplayNameParts{parts.date, std::stoi(std::string(number))};
}

// Older first: by the date in the name, then by the number in its second.
bool endsBefore(const std::string& a, const std::string& b) {
    // Both names must have passed isProgramReplayName, as those from programReplaysIn have;
    // otherwise partsOf gives nothing to dereference.
    const ReplayNameParts partsA = *partsOf(a);
    const ReplayNameParts partsB = *partsOf(b);
    if (partsA.date != partsB.date) {
        // The date has a fixed width with the largest unit first, so text order is time order.
        return partsA.date < partsB.date;
    }
    // Numbers compare as integers, so 10 sorts after 9. The full name settles a tie between two
    // modes or row counts of one second.
    return partsA.number != partsB.number ? partsA.number < partsB.number : a < b;
}

std::vector<std::string> programReplaysIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // A folder that cannot be opened gives an empty list here, not an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = displayPath(entry.path().filename());
        if (isProgramReplayName(name) && entry.is_regular_file(error)) {
            names.push_back(name);
        }
    }
    return names;
}

ReplaySaving failedSaving(const std::string& where, const std::string& cause) {
    return {{}, "cannot save the replay in " + where + ": " + cause};
}

}  // namespace

std::filesystem::path replaysFolderPath() {
    const std::filesystem::path records = recordsFilePath();
    return records.empty() ? records : records.parent_path() / "replays";
}

std::string replayFileName(const ReplayNaming& naming, int number) {
    // "2027-01-05T14:05:00+08:00" becomes "2027-01-05-140500".
    const std::string local = formatLocalTime(naming.endedAt, naming.utcOffsetMinutes);
    const std::string date =
        local.substr(0, 10) + "-" + local.substr(11, 2) + local.substr(14, 2) + local.substr(17, 2);
    const std::string numbered = number > 1 ? "-" + std::to_string(number) : "";
    return date + "-" + std::string(modeName(naming.mode)) + "-" + std::to_string(naming.rows) +
           numbered + std::string(kSuffix);
}

bool isProgramReplayName(std::string_view name) {
    return partsOf(name).has_value();
}

ReplaySaving saveReplay(const std::string& text, const ReplayNaming& naming,
                        const std::filesystem::path& folder,
                        const std::optional<std::vector<std::string>>& namedByRecords) {
    const std::filesystem::path lockFile = folder / "replays.lock";
    std::string cause;
    if (!makeFolderOf(lockFile, cause)) {
        return failedSaving(displayPath(folder), cause);
    }
    // Held until the function returns, so picking a free name, writing it and pruning are one step
    // to other programs that take this lock.
    const ExclusiveFileLock lock(lockFile, kLockPatience);
    if (!lock.held()) {
        return failedSaving(displayPath(folder), lock.cause());
    }
    for (int number = 1; number <= kNamesPerSecond; ++number) {
        const std::string name = replayFileName(naming, number);
        std::error_code error;
        // symlink_status does not follow links, so a dangling link counts as taken, and so does a
        // name whose state cannot be read.
        if (std::filesystem::symlink_status(folder / name, error).type() !=
            std::filesystem::file_type::not_found) {
            continue;
        }
        FileReplacement replacement(folder / name);
        if (!replacement.write(text) || !replacement.commit()) {
            return failedSaving(replacement.where(), replacement.cause());
        }
        if (namedByRecords) {
            pruneReplays(folder, *namedByRecords);
        }
        return {name, {}};
    }
    return failedSaving(displayPath(folder), "every name of the game's second is taken");
}

void pruneReplays(const std::filesystem::path& folder,
                  const std::vector<std::string>& namedByRecords) {
    std::vector<std::string> others = programReplaysIn(folder);
    std::erase_if(others, [&](const std::string& name) {
        return std::find(namedByRecords.begin(), namedByRecords.end(), name) !=
               namedByRecords.end();
    });
    // Also keeps the unsigned subtraction below from wrapping.
    if (others.size() <= kKeptReplays) {
        return;
    }
    std::sort(others.begin(), others.end(), endsBefore);
    // With the oldest first, this leaves the names to delete: of 23, the first 3.
    others.resize(others.size() - kKeptReplays);
    for (const std::string& name : others) {
        // A file that cannot be removed is passed over and stays for a later pruning.
        std::error_code error;
        std::filesystem::remove(folder / name, error);
    }
}
