// ReadOnlyFile on Linux, through POSIX files.
#include "read_only_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

ReadOnlyFile::ReadOnlyFile(const char* path) {
    if (path == nullptr) {
        return;
    }
    // On failure open returns -1, the value that isOpen reads as closed. O_CLOEXEC keeps the
    // descriptor out of programs started through exec.
    descriptor_ = ::open(path, O_RDONLY | O_CLOEXEC);
}

ReadOnlyFile::~ReadOnlyFile() {
    if (isOpen()) {
        ::close(descriptor_);
    }
}

std::optional<std::size_t> ReadOnlyFile::read(std::span<std::uint8_t> buffer) {
    std::size_t filled = 0;
    // One system call may deliver less than asked, so only 0 means the end. With 100 bytes left
    // and a buffer of 256, the first pass fills 100, the second gets 0 and 100 is returned.
    while (filled < buffer.size()) {
        const ssize_t got = ::read(descriptor_, buffer.data() + filled, buffer.size() - filled);
        if (got == 0) {
            break;
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return std::nullopt;
        }
        filled += static_cast<std::size_t>(got);
    }
    return filled;
}

bool ReadOnlyFile::seekTo(std::uint64_t offset) {
    return ::lseek(descriptor_, static_cast<off_t>(offset), SEEK_SET) >= 0;
}

std::optional<std::uint64_t> ReadOnlyFile::regularFileSize() const {
    struct stat status {};
    // Asks the descriptor, not the path, so the answer concerns the opened file even if the path
    // was renamed since.
    if (::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(status.st_size);
}
