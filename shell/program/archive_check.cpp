#include "shell/program/archive_check.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

// Only a regular file can be the archive: a FIFO would hold the opening
// until a writer came. Opening then tells a file closed to us, and reading
// one byte what opens but cannot be read.
ArchiveProblem readabilityOf(const std::string& path) {
    std::error_code error;
    const std::filesystem::file_type type = std::filesystem::status(path, error).type();
    if (type == std::filesystem::file_type::not_found) {
        return ArchiveProblem::Missing;
    }
    if (type != std::filesystem::file_type::regular) {
        return ArchiveProblem::Unreadable;
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return ArchiveProblem::Unreadable;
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
