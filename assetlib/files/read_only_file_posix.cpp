// ReadOnlyFile on Linux, through POSIX files.
#include "assetlib/files/read_only_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace {

std::int64_t nanoseconds(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

std::optional<FileStamp> regularFileStamp(int descriptor) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return FileStamp{static_cast<std::uint64_t>(status.st_size), nanoseconds(status.st_mtim),
                     nanoseconds(status.st_ctim)};
}

// Fills buffer by calls of readSome(destination, length, filled), each a
// read(2) or pread(2) of the rest after the filled bytes, until it is full
// or the file ends; nothing on a read error.
template <class ReadSome>
std::optional<std::size_t> fill(std::span<std::uint8_t> buffer, ReadSome readSome) {
    std::size_t filled = 0;
    while (filled < buffer.size()) {
        const ssize_t got = readSome(buffer.data() + filled, buffer.size() - filled, filled);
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

bool clearNonBlocking(int descriptor) {
    const int flags = ::fcntl(descriptor, F_GETFL);
    return flags >= 0 && ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

}  // namespace

// Opening a FIFO for reading waits for a writer, and a device may wait as well: the open does
// not block, the type is checked on the descriptor itself (no window for a swap between a stat
// of the path and the open), and only a regular file is kept, in blocking mode.
ReadOnlyFile::ReadOnlyFile(const char* path) {
    if (path == nullptr) {
        return;
    }
    const int descriptor = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        return;
    }
    const std::optional<FileStamp> stamp = regularFileStamp(descriptor);
    if (!stamp || !clearNonBlocking(descriptor)) {
        ::close(descriptor);
        return;
    }
    descriptor_ = descriptor;
    openedStamp_ = *stamp;
}

ReadOnlyFile::~ReadOnlyFile() {
    if (isOpen()) {
        ::close(descriptor_);
    }
}

std::optional<std::size_t> ReadOnlyFile::read(std::span<std::uint8_t> buffer) {
    return fill(buffer, [this](std::uint8_t* destination, std::size_t length, std::size_t) {
        return ::read(descriptor_, destination, length);
    });
}

std::optional<std::size_t> ReadOnlyFile::readAt(std::uint64_t offset,
                                                std::span<std::uint8_t> buffer) const {
    return fill(buffer, [&](std::uint8_t* destination, std::size_t length, std::size_t filled) {
        return ::pread(descriptor_, destination, length, static_cast<off_t>(offset + filled));
    });
}

// SEEK_DATA answers offset itself within data, the next data after a hole,
// and ENXIO in a hole that lasts to the end; file systems without holes
// answer offset, and SEEK_HOLE the end. Where the system has neither (the
// browser's memory file system), every file is data to its end.
ReadOnlyFile::Run ReadOnlyFile::runAt(std::uint64_t offset) {
    constexpr Run kData{UINT64_MAX, false};
#if !defined(SEEK_DATA) || !defined(SEEK_HOLE)
    static_cast<void>(offset);
    return kData;
#else
    const auto at = static_cast<off_t>(offset);
    const off_t data = ::lseek(descriptor_, at, SEEK_DATA);
    if (data < 0) {
        const std::optional<std::uint64_t> size = regularFileSize();
        return errno == ENXIO && size && offset < *size ? Run{*size, true} : kData;
    }
    if (data > at) {
        return {static_cast<std::uint64_t>(data), true};
    }
    const off_t hole = ::lseek(descriptor_, at, SEEK_HOLE);
    return hole > at ? Run{static_cast<std::uint64_t>(hole), false} : kData;
#endif
}

bool ReadOnlyFile::seekTo(std::uint64_t offset) {
    return ::lseek(descriptor_, static_cast<off_t>(offset), SEEK_SET) >= 0;
}

std::optional<FileStamp> ReadOnlyFile::currentStamp() const {
    return regularFileStamp(descriptor_);
}
