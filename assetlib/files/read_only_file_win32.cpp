// ReadOnlyFile on Windows: opened with CreateFileA sharing reading, writing
// and deletion, so handles others hold on the file are no obstacle and the
// file may even be replaced while it is read (PackXQ may seal a file over
// itself), then read through the C runtime's low-level file in binary mode,
// so no byte is translated. Only files on a disk are opened.
#include "assetlib/files/read_only_file.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <climits>
#include <cstdio>

namespace {

// GetFileInformationByHandle tells no time of the last change of the file's
// record; the last-write time, in steps of 100 ns, stands for both times.
std::optional<FileStamp> diskFileStamp(HANDLE handle) {
    BY_HANDLE_FILE_INFORMATION information;
    if (!::GetFileInformationByHandle(handle, &information) ||
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return std::nullopt;
    }
    const auto written =
        static_cast<std::int64_t>(std::uint64_t{information.ftLastWriteTime.dwHighDateTime} << 32 |
                                  information.ftLastWriteTime.dwLowDateTime);
    return FileStamp{std::uint64_t{information.nFileSizeHigh} << 32 | information.nFileSizeLow,
                     written, written};
}

// Fills buffer by calls of readSome(destination, length, filled), each a
// read of at most INT_MAX bytes after the filled ones, which answers the
// bytes it read, 0 at the end of the file or -1 on an error, until the
// buffer is full or the file ends; nothing on a read error.
template <class ReadSome>
std::optional<std::size_t> fill(std::span<std::uint8_t> buffer, ReadSome readSome) {
    std::size_t filled = 0;
    while (filled < buffer.size()) {
        const auto wanted =
            static_cast<unsigned>(std::min<std::size_t>(buffer.size() - filled, INT_MAX));
        const int got = readSome(buffer.data() + filled, wanted, filled);
        if (got == 0) {
            break;
        }
        if (got < 0) {
            return std::nullopt;
        }
        filled += static_cast<std::size_t>(got);
    }
    return filled;
}

}  // namespace

ReadOnlyFile::ReadOnlyFile(const char* path) {
    if (path == nullptr) {
        return;
    }
    const HANDLE handle =
        ::CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return;
    }
    // A named pipe, a console or a device is not a file to read: a read of one may wait forever.
    const std::optional<FileStamp> stamp =
        ::GetFileType(handle) == FILE_TYPE_DISK ? diskFileStamp(handle) : std::nullopt;
    if (!stamp) {
        ::CloseHandle(handle);
        return;
    }
    descriptor_ = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (descriptor_ < 0) {
        ::CloseHandle(handle);
        return;
    }
    openedStamp_ = *stamp;
}

ReadOnlyFile::~ReadOnlyFile() {
    if (isOpen()) {
        ::_close(descriptor_);
    }
}

std::optional<std::size_t> ReadOnlyFile::read(std::span<std::uint8_t> buffer) {
    return fill(buffer, [this](std::uint8_t* destination, unsigned length, std::size_t) {
        return ::_read(descriptor_, destination, length);
    });
}

// ReadFile at an offset given in an OVERLAPPED record: on a handle opened
// for synchronous reads it reads from there and returns once done, and reads
// of several threads on one handle do not disturb one another. The end of
// the file is a read of no bytes, or ERROR_HANDLE_EOF.
std::optional<std::size_t> ReadOnlyFile::readAt(std::uint64_t offset,
                                                std::span<std::uint8_t> buffer) const {
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(descriptor_));
    return fill(buffer, [&](std::uint8_t* destination, unsigned length, std::size_t filled) {
        const std::uint64_t at = offset + filled;
        OVERLAPPED position{};
        position.Offset = static_cast<DWORD>(at);
        position.OffsetHigh = static_cast<DWORD>(at >> 32);
        DWORD got = 0;
        if (!::ReadFile(handle, destination, length, &got, &position)) {
            return ::GetLastError() == ERROR_HANDLE_EOF ? 0 : -1;
        }
        return static_cast<int>(got);
    });
}

// Holes are not asked for: the file reads as data throughout.
ReadOnlyFile::Run ReadOnlyFile::runAt(std::uint64_t) {
    return {UINT64_MAX, false};
}

bool ReadOnlyFile::seekTo(std::uint64_t offset) {
    return ::_lseeki64(descriptor_, static_cast<__int64>(offset), SEEK_SET) >= 0;
}

std::optional<FileStamp> ReadOnlyFile::currentStamp() const {
    return diskFileStamp(reinterpret_cast<HANDLE>(::_get_osfhandle(descriptor_)));
}
