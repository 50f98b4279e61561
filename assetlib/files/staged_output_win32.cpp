// StagedOutput on Windows: the temporary file, always named, through the C
// runtime's binary low-level files, and the final step through MoveFileExA,
// because the C runtime's rename refuses to replace a file that exists.
// Windows has neither unnamed files nor file modes to keep, and the
// destination is taken as it is.
#include "assetlib/files/staged_output.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <share.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>

#include "assetlib/files/temporary_name.h"

namespace {

// The folder part of path with its final separator, empty when it has none.
std::size_t folderLength(const char* path) {
    const char* end = path;
    for (const char* c = path; *c != '\0'; ++c) {
        if (*c == '\\' || *c == '/' || *c == ':') {
            end = c + 1;
        }
    }
    return static_cast<std::size_t>(end - path);
}

bool processIsGone(long process) {
    HANDLE handle = ::OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(process));
    if (handle == nullptr) {
        return ::GetLastError() == ERROR_INVALID_PARAMETER;
    }
    const bool ended = ::WaitForSingleObject(handle, 0) == WAIT_OBJECT_0;
    ::CloseHandle(handle);
    return ended;
}

}  // namespace

long StagedOutput::processId() {
    return static_cast<long>(::_getpid());
}

bool StagedOutput::resolveDestination() {
    return true;
}

void StagedOutput::sweepStaleTemporaries() {
    const std::size_t folder = folderLength(destination_);
    char pattern[PATH_MAX];
    if (std::snprintf(pattern, sizeof pattern, "%.*s*.tessork-*", static_cast<int>(folder),
                      destination_) >= static_cast<int>(sizeof pattern)) {
        return;
    }
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA(pattern, &found);
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    do {
        const long process = processOfTemporaryName(found.cFileName);
        char path[PATH_MAX];
        if (process > 0 && process != processId() && processIsGone(process) &&
            std::snprintf(path, sizeof path, "%.*s%s", static_cast<int>(folder), destination_,
                          found.cFileName) < static_cast<int>(sizeof path)) {
            ::DeleteFileA(path);
        }
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
}

bool StagedOutput::openUnnamedFile() {
    return false;
}

// Never called: openUnnamedFile never opens an unnamed file here.
StagedOutput::OpenResult StagedOutput::linkUnnamedFile() {
    return OpenResult::Failed;
}

StagedOutput::OpenResult StagedOutput::openNamedFile() {
    const int flags = _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT;
    if (::_sopen_s(&descriptor_, temporaryPath_, flags, _SH_DENYNO, _S_IREAD | _S_IWRITE) == 0) {
        return OpenResult::Opened;
    }
    descriptor_ = -1;
    return errno == EEXIST ? OpenResult::NameTaken : OpenResult::Failed;
}

std::optional<std::uint64_t> StagedOutput::fileEnd() {
    const __int64 end = ::_lseeki64(descriptor_, 0, SEEK_END);
    if (end < 0) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(end);
}

bool StagedOutput::writeAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    if (::_lseeki64(descriptor_, static_cast<__int64>(offset), SEEK_SET) < 0) {
        return false;
    }
    while (!bytes.empty()) {
        const auto wanted = static_cast<unsigned>(std::min<std::size_t>(bytes.size(), INT_MAX));
        const int written = ::_write(descriptor_, bytes.data(), wanted);
        if (written <= 0) {
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

bool StagedOutput::flushToDisk() {
    return ::_commit(descriptor_) == 0;
}

bool StagedOutput::keepDestinationPermissions() {
    return true;
}

bool StagedOutput::closeFile() {
    const int descriptor = descriptor_;
    descriptor_ = -1;
    return ::_close(descriptor) == 0;
}

bool StagedOutput::replaceDestination() {
    return ::MoveFileExA(temporaryPath_, destination_,
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

void StagedOutput::removeFile(const char* path) {
    ::_unlink(path);
}
