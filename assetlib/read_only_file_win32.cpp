// ReadOnlyFile on Windows: opened with CreateFileA sharing reading, writing
// and deletion, so handles others hold on the file are no obstacle and the
// file may even be replaced while it is read (PackXQ may seal a file over
// itself), then read through the C runtime's low-level file in binary mode,
// so no byte is translated. Only files on a disk are opened.
#include "read_only_file.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstdio>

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
    if (::GetFileType(handle) != FILE_TYPE_DISK) {
        ::CloseHandle(handle);
        return;
    }
    descriptor_ = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (descriptor_ < 0) {
        ::CloseHandle(handle);
    }
}

ReadOnlyFile::~ReadOnlyFile() {
    if (isOpen()) {
        ::_close(descriptor_);
    }
}

std::optional<std::size_t> ReadOnlyFile::read(std::span<std::uint8_t> buffer) {
    std::size_t filled = 0;
    while (filled < buffer.size()) {
        const auto wanted =
            static_cast<unsigned>(std::min<std::size_t>(buffer.size() - filled, INT_MAX));
        const int got = ::_read(descriptor_, buffer.data() + filled, wanted);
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

bool ReadOnlyFile::seekTo(std::uint64_t offset) {
    return ::_lseeki64(descriptor_, static_cast<__int64>(offset), SEEK_SET) >= 0;
}

std::optional<std::uint64_t> ReadOnlyFile::regularFileSize() const {
    struct _stat64 status {};
    if (::_fstat64(descriptor_, &status) != 0 || (status.st_mode & _S_IFMT) != _S_IFREG) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(status.st_size);
}
