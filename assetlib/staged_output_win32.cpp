// StagedOutput on Windows: the temporary file through the C runtime's binary
// low-level files, and the final step through MoveFileExA, because the C
// runtime's rename refuses to replace a file that exists.
#include "staged_output.h"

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

long StagedOutput::processId() {
    return static_cast<long>(::_getpid());
}

StagedOutput::OpenResult StagedOutput::openTemporaryFile() {
    // _O_BINARY stops the runtime from turning each byte 10 into 13 10, and _O_EXCL refuses a name
    // that exists.
    const int flags = _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT;
    if (::_sopen_s(&descriptor_, temporaryPath_, flags, _SH_DENYNO, _S_IREAD | _S_IWRITE) == 0) {
        return OpenResult::Opened;
    }
    // Restores the value that isOpen takes as closed, so the destructor will not remove a file
    // this object did not create.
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
    // One seek is enough, since each _write moves the position on by what it wrote. Seeking on
    // every call also undoes the move that fileEnd makes.
    if (::_lseeki64(descriptor_, static_cast<__int64>(offset), SEEK_SET) < 0) {
        return false;
    }
    while (!bytes.empty()) {
        // _write returns an int, so a single call is held to INT_MAX bytes and the loop carries
        // the remainder.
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

bool StagedOutput::closeFile() {
    // The member is cleared first, so the descriptor is closed at most once, whatever _close
    // returns.
    const int descriptor = descriptor_;
    descriptor_ = -1;
    return ::_close(descriptor) == 0;
}

bool StagedOutput::replaceDestination() {
    // The temporary file must be closed by now, because the runtime opens it without sharing
    // deletion and Windows would refuse the move. MOVEFILE_WRITE_THROUGH makes the call return
    // only once the move has reached the disk.
    return ::MoveFileExA(temporaryPath_, destination_,
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}
