#include "staged_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// How many temporary names to try before giving up on a folder.
constexpr int kNameAttempts = 100;

bool writeFully(int descriptor, std::span<const std::uint8_t> bytes, off_t offset) {
    while (!bytes.empty()) {
        const ssize_t written = ::pwrite(descriptor, bytes.data(), bytes.size(), offset);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
        offset += written;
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
        const int length =
            std::snprintf(temporaryPath_, sizeof temporaryPath_, "%s.tessork-%ld-%u", destination_,
                          static_cast<long>(::getpid()), attemptCounter++);
        if (length < 0 || static_cast<std::size_t>(length) >= sizeof temporaryPath_) {
            return false;
        }
        descriptor_ = ::open(temporaryPath_, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor_ >= 0) {
            return true;
        }
        if (errno != EEXIST) {
            return false;
        }
    }
    return false;
}

bool StagedOutput::append(std::span<const std::uint8_t> bytes) {
    const off_t end = ::lseek(descriptor_, 0, SEEK_END);
    return end >= 0 && writeFully(descriptor_, bytes, end);
}

bool StagedOutput::overwriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    return writeFully(descriptor_, bytes, static_cast<off_t>(offset));
}

bool StagedOutput::commit() {
    if (!isOpen() || ::fsync(descriptor_) != 0) {
        return false;
    }
    const int descriptor = descriptor_;
    descriptor_ = -1;
    if (::close(descriptor) != 0 || std::rename(temporaryPath_, destination_) != 0) {
        std::remove(temporaryPath_);
        return false;
    }
    return true;
}

void StagedOutput::discard() {
    if (!isOpen()) {
        return;
    }
    ::close(descriptor_);
    descriptor_ = -1;
    std::remove(temporaryPath_);
}
