// Whether a file can serve as the game's data archive, and if not, why.
#pragma once

#include <memory>
#include <string>

#include "assetlib/tessork.h"

enum class ArchiveProblem {
    None,        // an archive that passes its integrity check
    Missing,     // no file of that name
    Unreadable,  // there, but it cannot be read (no permission, a folder)
    Damaged,     // read, but it failed its integrity check
};

// A verified archive, closed when it goes.
struct ArchiveCloser {
    void operator()(XQArchive* archive) const { CloseXQ(archive); }
};
using ArchiveHandle = std::unique_ptr<XQArchive, ArchiveCloser>;

struct CheckedArchive {
    ArchiveProblem problem = ArchiveProblem::Missing;
    ArchiveHandle archive;  // the verified archive, when there is no problem
};

// Opens and verifies the archive at path in one pass, and keeps it open
// when it is usable, so that the game reads every entry from what was
// verified here.
CheckedArchive openCheckedArchive(const std::string& path);

ArchiveProblem checkArchive(const std::string& path);

// How the problem is written in the line that lists the paths tried.
const char* describeProblem(ArchiveProblem problem);
