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
#include <cstring>

namespace {

// How many temporary names to try before giving up on a folder.
constexpr int kNameAttempts = 100;

bool writeFully(int descriptor, std::span<const std::uint8_t> bytes, std::uint64_t offset) {
    if (::_lseeki64(descriptor, static_cast<__int64>(offset), SEEK_SET) < 0) {
        return false;
    }
    while (!bytes.empty()) {
        const auto wanted = static_cast<unsigned>(std::min<std::size_t>(bytes.size(), INT_MAX));
        const int written = ::_write(descriptor, bytes.data(), wanted);
        if (written <= 0) {
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

StagedOutput::StagedOutput(const char* destination) {
    if (destination == nullptr || std::strlen(destination) >= sizeof destination_) {
        return;
    }
    std::strcpy(destination_, destination);
    createTemporaryFile();
}

StagedOutput::~StagedOutput() {
    discard();
}

bool StagedOutput::createTemporaryFile() {
    static unsigned attemptCounter = 0;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const int length = std::snprintf(temporaryPath_, sizeof temporaryPath_, "%s.tessork-%d-%u",
                                         destination_, ::_getpid(), attemptCounter++);
        if (length < 0 || static_cast<std::size_t>(length) >= sizeof temporaryPath_) {
            return false;
        }
        const int flags = _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT;
        if (::_sopen_s(&descriptor_, temporaryPath_, flags, _SH_DENYNO, _S_IREAD | _S_IWRITE) ==
            0) {
            return true;
        }
        descriptor_ = -1;
        if (errno != EEXIST) {
            return false;
        }
    }
    return false;
}

bool StagedOutput::append(std::span<const std::uint8_t> bytes) {
    const __int64 end = ::_lseeki64(descriptor_, 0, SEEK_END);
    return end >= 0 && writeFully(descriptor_, bytes, static_cast<std::uint64_t>(end));
}

bool StagedOutput::overwriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    return writeFully(descriptor_, bytes, offset);
}

bool StagedOutput::commit() {
    if (!isOpen() || ::_commit(descriptor_) != 0) {
        return false;
    }
    const int descriptor = descriptor_;
    descriptor_ = -1;
    if (::_close(descriptor) != 0 ||
        ::MoveFileExA(temporaryPath_, destination_,
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == 0) {
        std::remove(temporaryPath_);
        return false;
    }
    return true;
}

void StagedOutput::discard() {
    if (!isOpen()) {
        return;
    }
    ::_close(descriptor_);
    descriptor_ = -1;
    std::remove(temporaryPath_);
}
