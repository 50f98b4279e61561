// Where the game finds data.xq: the working directory, the program's own
// folder, then the installed data folder beside it, so that a program moved
// with its whole prefix still finds its data.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/program/archive_check.h"

inline constexpr const char* kDataArchiveName = "data.xq";

struct ArchiveAttempt {
    std::string path;
    ArchiveProblem problem;
};

struct DataSearch {
    std::optional<std::string> found;
    ArchiveHandle archive;  // the found archive, verified and open
    // Every path checked, in order; the last is the one found, if any.
    std::vector<ArchiveAttempt> attempts;
};

// The paths to try, in order. An empty folder (the program's folder is not
// known) leaves only the working directory.
std::vector<std::string> dataArchiveCandidates(const std::string& programFolder);

// Checks the candidates in turn and stops at the first usable one.
DataSearch searchDataArchive(const std::vector<std::string>& candidates);

// One line for standard error after a search that found nothing: every path
// tried and why it failed.
std::string describeFailedSearch(const DataSearch& search);

// One line for standard error after a search that found an archive past
// others that are there but unusable (unreadable or damaged): what was
// skipped, why, and what is used instead. None when nothing was skipped, as
// places without a file are the normal case of an installed game.
std::optional<std::string> describeSkippedArchives(const DataSearch& search);

// The line a start-up box adds under its text, in the game's language: the
// data file at fault and why, and what to do. After a search that found
// nothing it names the last file that is there but unusable, or the one
// asked for when none is there; after one that found an archive, that
// archive, whose pictures or sounds are then what failed.
std::string describeDataProblemForBox(const DataSearch& search);
