#include "shell/profile/profile_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

std::string systemCause(const std::filesystem::path& path) {
    return std::string(std::strerror(errno)) + " (" + displayPath(path) + ")";
}

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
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

// Makes a rename in folder last through a crash of the system.
void syncFolder(const std::filesystem::path& folder) {
    const int descriptor =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

}  // namespace

FileContents readSmallRegularFile(const std::filesystem::path& file, std::size_t limit) {
    // Non-blocking, so that opening a FIFO does not wait for a writer.
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        if (errno == ENOENT) {
            return {FileReadResult::Missing, {}, {}};
        }
        return {FileReadResult::Failed, {}, std::strerror(errno)};
    }
    FileContents contents;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        contents.result = FileReadResult::NotRegular;
    } else if (!readUpTo(descriptor, limit, contents.text)) {
        contents = {FileReadResult::Failed, {}, std::strerror(errno)};
    } else {
        contents.result =
            contents.text.size() > limit ? FileReadResult::TooLarge : FileReadResult::Read;
    }
    ::close(descriptor);
    return contents;
}

ExclusiveFileLock::ExclusiveFileLock(const std::filesystem::path& lockFile) {
    const int descriptor = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        cause_ = systemCause(lockFile);
        return;
    }
    handle_ = descriptor;
    int locked;
    do {
        locked = ::flock(descriptor, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    held_ = locked == 0;
    if (!held_) {
        cause_ = systemCause(lockFile);
    }
}

ExclusiveFileLock::~ExclusiveFileLock() {
    if (handle_ >= 0) {
        ::close(static_cast<int>(handle_));
    }
}

bool replaceFile(const std::filesystem::path& file, std::string_view contents, std::string& cause) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    const int descriptor =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        cause = systemCause(temporary);
        return false;
    }
    if (!writeAll(descriptor, contents) || ::fsync(descriptor) != 0) {
        cause = systemCause(temporary);
        ::close(descriptor);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::close(descriptor) != 0) {
        cause = systemCause(temporary);
        ::unlink(temporary.c_str());
        return false;
    }
    if (!renameReplacing(temporary, file, cause)) {
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolder(file.parent_path());
    return true;
}

bool renameReplacing(const std::filesystem::path& from, const std::filesystem::path& to,
                     std::string& cause) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        cause = systemCause(to);
        return false;
    }
    return true;
}
