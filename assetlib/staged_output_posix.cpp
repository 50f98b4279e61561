// StagedOutput on Linux, through POSIX files.
#include "staged_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

long StagedOutput::processId() {
    return static_cast<long>(::getpid());
}

StagedOutput::OpenResult StagedOutput::openTemporaryFile() {
    // O_EXCL makes creation fail if the name exists, so no other file is opened or truncated. The
    // umask still narrows the 0666.
    descriptor_ = ::open(temporaryPath_, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor_ >= 0) {
        return OpenResult::Opened;
    }
    return errno == EEXIST ? OpenResult::NameTaken : OpenResult::Failed;
}

std::optional<std::uint64_t> StagedOutput::fileEnd() {
    // The seek moves the file position, which does not matter here because pwrite takes its own
    // offset.
    const off_t end = ::lseek(descriptor_, 0, SEEK_END);
    if (end < 0) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(end);
}

bool StagedOutput::writeAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    auto position = static_cast<off_t>(offset);
    while (!bytes.empty()) {
        const ssize_t written = ::pwrite(descriptor_, bytes.data(), bytes.size(), position);
        // Interrupted before anything was written, so the same bytes go out again at the same
        // position.
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        // After a short write, the rest follows on: 10 bytes at offset 54 with 4 written leaves 6
        // bytes for offset 58.
        bytes = bytes.subspan(static_cast<std::size_t>(written));
        position += written;
    }
    return true;
}

bool StagedOutput::flushToDisk() {
    return ::fsync(descriptor_) == 0;
}

bool StagedOutput::closeFile() {
    // Forgotten before the close, so even a failed close is not repeated by the destructor.
    const int descriptor = descriptor_;
    descriptor_ = -1;
    return ::close(descriptor) == 0;
}

bool StagedOutput::replaceDestination() {
    // POSIX rename replaces an existing destination atomically: a reader opening that path finds
    // either the old file or the new one.
    return std::rename(temporaryPath_, destination_) == 0;
}
