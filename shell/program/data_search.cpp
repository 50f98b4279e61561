#include "shell/program/data_search.h"

#include <filesystem>

#include "shell/texts/interface_texts.h"

std::vector<std::string> dataArchiveCandidates(const std::string& programFolder) {
    std::vector<std::string> candidates{kDataArchiveName};
    if (programFolder.empty()) {
        return candidates;
    }
    const std::filesystem::path folder(programFolder);
    const std::filesystem::path installed = folder / ".." / "share" / "calvex" / kDataArchiveName;
    candidates.push_back((folder / kDataArchiveName).string());
    candidates.push_back(installed.lexically_normal().string());
    return candidates;
}

DataSearch searchDataArchive(const std::vector<std::string>& candidates) {
    DataSearch search;
    for (const std::string& path : candidates) {
        CheckedArchive checked = openCheckedArchive(path);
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

std::string describeDataProblemForBox(const DataSearch& search) {
    const auto words = [](Text key) { return std::string(text(key)); };
    if (search.found) {
        return words(Text::DataDamagedBefore) + *search.found + words(Text::DataContentsAfter) +
               words(Text::DataRemedy);
    }
    std::string fault = words(Text::DataMissing) + kDataArchiveName;
    if (search.attempts.size() == 1) {
        fault = words(Text::DataMissing) + search.attempts.front().path;
    }
    for (const ArchiveAttempt& attempt : search.attempts) {
        if (attempt.problem == ArchiveProblem::Unreadable) {
            fault = words(Text::DataUnreadable) + attempt.path;
        } else if (attempt.problem == ArchiveProblem::Damaged) {
            fault = words(Text::DataDamagedBefore) + attempt.path + words(Text::DataDamagedAfter);
        }
    }
    return fault + words(Text::DataRemedy);
}
