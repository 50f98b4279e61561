#include "shell/profile/profile_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace {

// What the system said of the last call's errno.
std::string systemMessage() {
    return std::generic_category().message(errno);
}

std::string systemCause(const std::filesystem::path& path) {
    const std::string message = systemMessage();
    return message + " (" + displayPath(path) + ")";
}

// Reads at most limit + 1 bytes, enough to tell a file over the limit.
bool readUpTo(int descriptor, std::size_t limit, std::string& text) {
    char buffer[65536];
    while (text.size() <= limit) {
        const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            return true;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
}

// A lock file made by an earlier version could be read by everyone, and
// so locked by anyone: its owner takes that away.
void keepToOwner(int descriptor, const struct stat& status) {
    if ((status.st_mode & 0077) != 0 && status.st_uid == ::geteuid()) {
        ::fchmod(descriptor, 0600);
    }
}

// Moves from to to unless something is at to: renameat2 with
// RENAME_NOREPLACE where the file system has it, else a hard link, which
// fails on a name taken, and the old name removed. The browser's file
// system has neither, and one page writes it at a time: there the name is
// looked at before the move.
bool moveWithoutReplacingBySystem(const char* from, const char* to) {
#ifndef RENAME_NOREPLACE
    struct stat existing {};
    if (::lstat(to, &existing) == 0) {
        errno = EEXIST;
        return false;
    }
    return std::rename(from, to) == 0;
#else
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    if (::link(from, to) != 0) {
        return false;
    }
    ::unlink(from);
    return true;
#endif
}

}  // namespace

FileContents readSmallRegularFile(const std::filesystem::path& file, std::size_t limit) {
    // Non-blocking, so that opening a FIFO does not wait for a writer.
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        if (errno == ENOENT) {
            return {FileReadResult::Missing, {}, {}};
        }
        return {FileReadResult::Failed, {}, systemMessage()};
    }
    FileContents contents;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        contents.result = FileReadResult::NotRegular;
    } else if (!readUpTo(descriptor, limit, contents.text)) {
        contents = {FileReadResult::Failed, {}, systemMessage()};
    } else {
        contents.result =
            contents.text.size() > limit ? FileReadResult::TooLarge : FileReadResult::Read;
    }
    ::close(descriptor);
    return contents;
}

// O_NOFOLLOW refuses a link planted at the name; O_NONBLOCK keeps a FIFO
// planted there from holding up the open, and the check of the type refuses
// it then.
bool ExclusiveFileLock::open(const std::filesystem::path& lockFile) {
    const int descriptor =
        ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (descriptor < 0) {
        cause_ = systemCause(lockFile);
        return false;
    }
    handle_ = descriptor;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        cause_ = systemCause(lockFile);
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        cause_ = "not a regular file (" + displayPath(lockFile) + ")";
        return false;
    }
    keepToOwner(descriptor, status);
    return true;
}

ExclusiveFileLock::Attempt ExclusiveFileLock::tryLock(const std::filesystem::path& lockFile) {
    while (::flock(static_cast<int>(handle_), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            return Attempt::HeldByAnother;
        }
        if (errno != EINTR) {
            cause_ = systemCause(lockFile);
            return Attempt::Failed;
        }
    }
    return Attempt::Locked;
}

void ExclusiveFileLock::close() {
    if (handle_ >= 0) {
        ::close(static_cast<int>(handle_));
    }
}

MoveResult moveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to,
                                std::string& cause) {
    if (moveWithoutReplacingBySystem(from.c_str(), to.c_str())) {
        return MoveResult::Moved;
    }
    if (errno == EEXIST) {
        return MoveResult::NameTaken;
    }
    cause = systemCause(to);
    return MoveResult::Failed;
}
