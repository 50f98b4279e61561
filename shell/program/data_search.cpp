/*
 * Tries a list of paths until one opens as a usable archive, then words the outcome for standard
 * error or a message box. The candidates feed the search, and the DataSearch it returns keeps each
 * path tried with its result. The describing functions open nothing again: they read only those
 * attempts and the found path.
 */
#include "shell/program/data_search.h"

#include <filesystem>

#include "shell/texts/interface_texts.h"

std::vector<std::string> dataArchiveCandidates(const std::string& programFolder) {
    std::vector<std::string> candidates{kDataArchiveName};
    // Joined to an empty folder, the paths below would turn relative to the working directory, and
    // the first would repeat the candidate already listed.
    if (programFolder.empty()) {
        return candidates;
    }
    const std::filesystem::path folder(programFolder);
    // A program in /opt/game/bin gets /opt/game/share/calvex/data.xq. The ".." is folded in the
    // text alone, without asking the file system.
    const std::filesystem::path installed = folder / ".." / "share" / "calvex" / kDataArchiveName;
    candidates.push_back((folder / kDataArchiveName).string());
    candidates.push_back(installed.lexically_normal().string());
    return candidates;
}

DataSearch searchDataArchive(const std::vector<std::string>& candidates) {
    DataSearch search;
    for (const std::string& path : candidates) {
        CheckedArchive checked = openCheckedArchive(path);
        // Recorded before the test, so the archive that is found also ends the list, with problem
        // None.
        search.attempts.push_back({path, checked.problem});
        if (checked.problem == ArchiveProblem::None) {
            search.found = path;
            search.archive = std::move(checked.archive);
            break;
        }
    }
    return search;
}

std::string describeFailedSearch(const DataSearch& search) {
    std::string line = "calvex: no usable data archive:";
    const char* separator = " ";
    for (const ArchiveAttempt& attempt : search.attempts) {
        line += separator + attempt.path + " (" + describeProblem(attempt.problem) + ")";
        separator = ", ";
    }
    line += "; reinstall the game or name the archive with --data PATH";
    return line;
}

std::optional<std::string> describeSkippedArchives(const DataSearch& search) {
    if (!search.found) {
        return std::nullopt;
    }
    std::string skipped;
    for (const ArchiveAttempt& attempt : search.attempts) {
        // None is the found archive's own entry, which was not skipped.
        if (attempt.problem == ArchiveProblem::Missing || attempt.problem == ArchiveProblem::None) {
            continue;
        }
        skipped += (skipped.empty() ? "" : ", ") + attempt.path + " (" +
                   describeProblem(attempt.problem) + ")";
    }
    if (skipped.empty()) {
        return std::nullopt;
    }
    return "calvex: skipped " + skipped + "; using " + *search.found;
}

namespace {

// What is wrong with the data file, in the game's language.
std::string dataFault(const DataSearch& search) {
    // A found archive has passed its checks, so the fault must lie in what it holds.
    if (search.found) {
        return filledText(Text::DataContentsUnusable, {{"path", *search.found}});
    }
    // A lone candidate is named as it was given; several share the bare file name.
    const std::string asked =
        search.attempts.size() == 1 ? search.attempts.front().path : kDataArchiveName;
    std::string fault = filledText(Text::DataMissing, {{"path", asked}});
    // Runs on without a break, so a later fault replaces an earlier one: Damaged, Unreadable,
    // Missing reports the unreadable file.
    for (const ArchiveAttempt& attempt : search.attempts) {
        if (attempt.problem == ArchiveProblem::Unreadable) {
            fault = filledText(Text::DataUnreadable, {{"path", attempt.path}});
        } else if (attempt.problem == ArchiveProblem::Damaged) {
            fault = filledText(Text::DataDamaged, {{"path", attempt.path}});
        }
    }
    return fault;
}

}  // namespace

std::string describeDataProblemForBox(const DataSearch& search) {
    return filledText(Text::DataRemedy, {{"fault", dataFault(search)}});
}
