// Whether a file can serve as the game's data archive, and if not, why.
#pragma once

#include <string>

enum class ArchiveProblem {
    None,        // an archive that passes its integrity check
    Missing,     // no file of that name
    Unreadable,  // there, but it cannot be read (no permission, a folder)
    Damaged,     // read, but it failed its integrity check
};

ArchiveProblem checkArchive(const std::string& path);

// How the problem is written in the line that lists the paths tried.
const char* describeProblem(ArchiveProblem problem);
