#include "shell/archive_check.h"

#include <cerrno>
#include <cstdio>

namespace {

// Opening tells a missing file from one that is there but closed to us;
// reading one byte catches what opens but cannot be read, such as a folder.
ArchiveProblem readabilityOf(const std::string& path) {
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return errno == ENOENT ? ArchiveProblem::Missing : ArchiveProblem::Unreadable;
    }
    unsigned char byte = 0;
    const bool readable = std::fread(&byte, 1, 1, file) == 1 || std::feof(file) != 0;
    std::fclose(file);
    return readable ? ArchiveProblem::None : ArchiveProblem::Unreadable;
}

}  // namespace

CheckedArchive openCheckedArchive(const std::string& path) {
    CheckedArchive checked;
    checked.problem = readabilityOf(path);
    if (checked.problem != ArchiveProblem::None) {
        return checked;
    }
    checked.archive.reset(OpenXQ(path.c_str()));
    if (!checked.archive) {
        checked.problem = ArchiveProblem::Damaged;
    }
    return checked;
}

ArchiveProblem checkArchive(const std::string& path) {
    return openCheckedArchive(path).problem;
}

const char* describeProblem(ArchiveProblem problem) {
    switch (problem) {
        case ArchiveProblem::None:
            return "usable";
        case ArchiveProblem::Missing:
            return "missing";
        case ArchiveProblem::Unreadable:
            return "unreadable";
        case ArchiveProblem::Damaged:
            return "failed its integrity check";
    }
    return "unknown";
}
