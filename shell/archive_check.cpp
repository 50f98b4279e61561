#include "shell/archive_check.h"

#include <cerrno>
#include <cstdio>

#include "assetlib/tessork.h"
#include "shell/asset_manifest.h"

namespace {

// Asking for an entry verifies the whole archive against its seal; a valid
// archive answers either way, found or no such entry.
bool passesIntegrityCheck(const std::string& path) {
    Blob entry{};
    const int result = ReadXQ(path.c_str(), assets::kPictureAssets.front().name, &entry);
    if (result == TESSORK_XQ_FOUND) {
        FreeXQ(&entry);
    }
    return result != TESSORK_XQ_INVALID;
}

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

ArchiveProblem checkArchive(const std::string& path) {
    const ArchiveProblem readability = readabilityOf(path);
    if (readability != ArchiveProblem::None) {
        return readability;
    }
    return passesIntegrityCheck(path) ? ArchiveProblem::None : ArchiveProblem::Damaged;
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
