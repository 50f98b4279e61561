/*
 * Carries out the Windows side of reading, locking and moving the player's files. A lock goes
 * through open, tryLock and close, which share the handle kept in the object, while reading and
 * moving keep no state between calls. Error texts come from the thread's last error, so they have
 * to be fetched before another system call replaces it.
 */
#include "shell/profile/profile_files.h"

#include <windows.h>

#include <system_error>

namespace {

// A second process must be able to open the lock file while the first has it open. Without the
// sharing, its open would fail with a sharing violation and it would not get as far as waiting for
// the lock.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

std::string lastErrorText() {
    return std::system_category().message(static_cast<int>(::GetLastError()));
}

std::string systemCause(const std::filesystem::path& path) {
    return lastErrorText() + " (" + displayPath(path) + ")";
}

// Reads at most limit + 1 bytes, enough to tell a file over the limit.
bool readUpTo(HANDLE file, std::size_t limit, std::string& text) {
    char buffer[65536];
    // A file of exactly limit bytes gets one more read, which returns nothing and so tells it from
    // a longer one.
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

HANDLE handleOf(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

}  // namespace

FileContents readSmallRegularFile(const std::filesystem::path& file, std::size_t limit) {
    // CreateFileW refuses a folder with an access error when not asked for backup semantics, so
    // folders are sorted out first to be reported as not regular.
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
    // Pipes and character devices open like files but are not of the disk type.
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

bool ExclusiveFileLock::open(const std::filesystem::path& lockFile) {
    const HANDLE handle = ::CreateFileW(lockFile.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll,
                                        nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        cause_ = systemCause(lockFile);
        return false;
    }
    // Stored before the type check, so that the destructor closes the handle of a refused file as
    // well.
    handle_ = reinterpret_cast<std::intptr_t>(handle);
    if (::GetFileType(handle) != FILE_TYPE_DISK) {
        cause_ = "not a regular file (" + displayPath(lockFile) + ")";
        return false;
    }
    return true;
}

// The first byte stands for the whole file.
ExclusiveFileLock::Attempt ExclusiveFileLock::tryLock(const std::filesystem::path& lockFile) {
    // A zeroed OVERLAPPED starts the range at offset 0. Windows can lock bytes past the end of a
    // file, so an empty lock file serves.
    OVERLAPPED start{};
    if (::LockFileEx(handleOf(handle_), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1,
                     0, &start) != 0) {
        return Attempt::Locked;
    }
    if (::GetLastError() == ERROR_LOCK_VIOLATION) {
        return Attempt::HeldByAnother;
    }
    cause_ = systemCause(lockFile);
    return Attempt::Failed;
}

void ExclusiveFileLock::close() {
    // The initial -1 means that no file was opened.
    if (handle_ == -1) {
        return;
    }
    if (held_) {
        // An unlock must name the same range as the lock: one byte from offset 0.
        OVERLAPPED start{};
        ::UnlockFileEx(handleOf(handle_), 0, 1, 0, &start);
    }
    ::CloseHandle(handleOf(handle_));
}

MoveResult moveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to,
                                std::string& cause) {
    // Without MOVEFILE_REPLACE_EXISTING the call fails on a name in use, and the check and the
    // move are one step.
    if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH) != 0) {
        return MoveResult::Moved;
    }
    const DWORD error = ::GetLastError();
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS) {
        return MoveResult::NameTaken;
    }
    cause = systemCause(to);
    return MoveResult::Failed;
}
