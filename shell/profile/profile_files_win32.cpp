#include "shell/profile/profile_files.h"

#include <windows.h>

#include <system_error>

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

std::string lastErrorText() {
    return std::system_category().message(static_cast<int>(::GetLastError()));
}

std::string systemCause(const std::filesystem::path& path) {
    return lastErrorText() + " (" + displayPath(path) + ")";
}

bool writeAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = bytes.size() > MAXDWORD ? MAXDWORD : static_cast<DWORD>(bytes.size());
        DWORD written = 0;
        if (::WriteFile(file, bytes.data(), chunk, &written, nullptr) == 0 || written == 0) {
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

// Reads at most limit + 1 bytes, enough to tell a file over the limit.
bool readUpTo(HANDLE file, std::size_t limit, std::string& text) {
    char buffer[65536];
    while (text.size() <= limit) {
        DWORD got = 0;
        if (::ReadFile(file, buffer, sizeof buffer, &got, nullptr) == 0) {
            return false;
        }
        if (got == 0) {
            return true;
        }
        text.append(buffer, got);
    }
    return true;
}

}  // namespace

FileContents readSmallRegularFile(const std::filesystem::path& file, std::size_t limit) {
    const DWORD attributes = ::GetFileAttributesW(file.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return {FileReadResult::NotRegular, {}, {}};
    }
    const HANDLE handle = ::CreateFileW(file.c_str(), GENERIC_READ, kShareAll, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
            return {FileReadResult::Missing, {}, {}};
        }
        return {FileReadResult::Failed, {}, lastErrorText()};
    }
    FileContents contents;
    if (::GetFileType(handle) != FILE_TYPE_DISK) {
        contents.result = FileReadResult::NotRegular;
    } else if (!readUpTo(handle, limit, contents.text)) {
        contents = {FileReadResult::Failed, {}, lastErrorText()};
    } else {
        contents.result =
            contents.text.size() > limit ? FileReadResult::TooLarge : FileReadResult::Read;
    }
    ::CloseHandle(handle);
    return contents;
}

ExclusiveFileLock::ExclusiveFileLock(const std::filesystem::path& lockFile) {
    const HANDLE handle = ::CreateFileW(lockFile.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll,
                                        nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        cause_ = systemCause(lockFile);
        return;
    }
    handle_ = reinterpret_cast<std::intptr_t>(handle);
    // The first byte stands for the whole file; without
    // LOCKFILE_FAIL_IMMEDIATELY the call waits for the lock.
    OVERLAPPED start{};
    held_ = ::LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &start) != 0;
    if (!held_) {
        cause_ = systemCause(lockFile);
    }
}

ExclusiveFileLock::~ExclusiveFileLock() {
    if (handle_ == -1) {
        return;
    }
    const auto handle = reinterpret_cast<HANDLE>(handle_);
    if (held_) {
        OVERLAPPED start{};
        ::UnlockFileEx(handle, 0, 1, 0, &start);
    }
    ::CloseHandle(handle);
}

bool replaceFile(const std::filesystem::path& file, std::string_view contents, std::string& cause) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    const HANDLE handle = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        cause = systemCause(temporary);
        return false;
    }
    const bool written = writeAll(handle, contents) && ::FlushFileBuffers(handle) != 0;
    if (!written) {
        cause = systemCause(temporary);
    }
    ::CloseHandle(handle);
    if (!written || !renameReplacing(temporary, file, cause)) {
        ::DeleteFileW(temporary.c_str());
        return false;
    }
    return true;
}

bool renameReplacing(const std::filesystem::path& from, const std::filesystem::path& to,
                     std::string& cause) {
    if (::MoveFileExW(from.c_str(), to.c_str(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == 0) {
        cause = systemCause(to);
        return false;
    }
    return true;
}
