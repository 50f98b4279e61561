// StagedOutput on Linux, through POSIX files: the new file is an unnamed
// O_TMPFILE in the destination's folder, linked in under a temporary name
// only to be renamed over the destination; on file systems without O_TMPFILE
// it is created under its temporary name. Links are followed by hand,
// readlink after readlink, so that the file finally replaced is known.
#include "assetlib/files/staged_output.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "assetlib/files/temporary_name.h"
#include "assetlib/files/unnamed_file.h"

namespace {

// As many links as the kernel follows in one path.
constexpr int kMaxLinkHops = 40;

// The folder part of path, "." when it has none.
void copyFolderOf(const char* path, char (&folder)[PATH_MAX]) {
    const char* slash = std::strrchr(path, '/');
    if (slash == nullptr) {
        std::strcpy(folder, ".");
        return;
    }
    const std::size_t length = slash == path ? 1 : static_cast<std::size_t>(slash - path);
    std::memcpy(folder, path, length);
    folder[length] = '\0';
}

bool processIsGone(long process) {
    return ::kill(static_cast<pid_t>(process), 0) != 0 && errno == ESRCH;
}

int descriptorOf(std::intptr_t file) {
    return static_cast<int>(file);
}

}  // namespace

long StagedOutput::processId() {
    return static_cast<long>(::getpid());
}

int StagedOutput::lastSystemError() {
    return errno;
}

int StagedOutput::nameTooLongError() {
    return ENAMETOOLONG;
}

bool StagedOutput::takeDestination(const char* destination) {
    if (destination == nullptr) {
        return fail(EINVAL);
    }
    if (std::strlen(destination) >= sizeof destination_) {
        return fail(ENAMETOOLONG);
    }
    std::strcpy(destination_, destination);
    return true;
}

bool StagedOutput::resolveDestination() {
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        char target[PATH_MAX];
        const ssize_t length = ::readlink(destination_, target, sizeof target);
        if (length < 0) {
            // Not a link (EINVAL): the destination itself. Nothing there
            // (ENOENT): a new file, unless a link led here.
            return errno == EINVAL || (errno == ENOENT && hop == 0);
        }
        if (static_cast<std::size_t>(length) == sizeof target) {
            errno = ENAMETOOLONG;
            return false;
        }
        target[length] = '\0';
        char resolved[PATH_MAX];
        if (target[0] == '/') {
            std::strcpy(resolved, target);
        } else {
            char folder[PATH_MAX];
            copyFolderOf(destination_, folder);
            const int written = std::snprintf(resolved, sizeof resolved, "%s/%s", folder, target);
            if (written < 0 || static_cast<std::size_t>(written) >= sizeof resolved) {
                errno = ENAMETOOLONG;
                return false;
            }
        }
        std::strcpy(destination_, resolved);
    }
    errno = ELOOP;
    return false;
}

void StagedOutput::sweepStaleTemporaries() {
    char folderPath[PATH_MAX];
    copyFolderOf(destination_, folderPath);
    DIR* folder = ::opendir(folderPath);
    if (folder == nullptr) {
        return;
    }
    while (const dirent* entry = ::readdir(folder)) {
        const long process = processOfTemporaryName(entry->d_name);
        if (process > 0 && process != processId() && processIsGone(process)) {
            ::unlinkat(::dirfd(folder), entry->d_name, 0);
        }
    }
    ::closedir(folder);
}

bool StagedOutput::openUnnamedFile() {
    char folder[PATH_MAX];
    copyFolderOf(destination_, folder);
    const int descriptor = ::openUnnamedFile(AT_FDCWD, folder);
    file_ = descriptor < 0 ? kNoFile : descriptor;
    return isOpen();
}

StagedOutput::OpenResult StagedOutput::openNamedFile() {
    const int descriptor =
        ::open(temporaryPath_, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor >= 0) {
        file_ = descriptor;
        return OpenResult::Opened;
    }
    return errno == EEXIST ? OpenResult::NameTaken : OpenResult::Failed;
}

StagedOutput::OpenResult StagedOutput::linkUnnamedFile() {
    if (nameUnnamedFile(descriptorOf(file_), AT_FDCWD, temporaryPath_)) {
        return OpenResult::Opened;
    }
    return errno == EEXIST ? OpenResult::NameTaken : OpenResult::Failed;
}

std::optional<std::uint64_t> StagedOutput::fileEnd() {
    const off_t end = ::lseek(descriptorOf(file_), 0, SEEK_END);
    if (end < 0) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(end);
}

bool StagedOutput::writeAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    auto position = static_cast<off_t>(offset);
    while (!bytes.empty()) {
        const ssize_t written = ::pwrite(descriptorOf(file_), bytes.data(), bytes.size(), position);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written == 0) {
            errno = EIO;
        }
        if (written <= 0) {
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
        position += written;
    }
    return true;
}

bool StagedOutput::flushToDisk() {
    return ::fsync(descriptorOf(file_)) == 0;
}

bool StagedOutput::keepDestinationPermissions() {
    struct stat replaced {};
    if (::stat(destination_, &replaced) != 0) {
        return errno == ENOENT;
    }
    return ::fchmod(descriptorOf(file_), replaced.st_mode & 0777) == 0;
}

bool StagedOutput::closeFile() {
    const int descriptor = descriptorOf(file_);
    file_ = kNoFile;
    return ::close(descriptor) == 0;
}

bool StagedOutput::replaceDestination() {
    return std::rename(temporaryPath_, destination_) == 0;
}

void StagedOutput::removeFile(const char* path) {
    ::unlink(path);
}
