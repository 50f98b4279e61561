/*
 * Writes bytes to a file that stays out of sight until a single rename puts it in place. An
 * unnamed file first gets a temporary name in commit, since the rename needs one. All steps share
 * error_, where the first failure stays and stops later writes and the commit, and temporaryName_,
 * which tells the destructor what to remove.
 */
#include "staged_entry.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "entry_path.h"

namespace {

constexpr int kNameAttempts = 100;

}  // namespace

StagedEntry::StagedEntry(int targetFolder) : targetFolder_(targetFolder) {
#ifdef O_TMPFILE
    file_ = Descriptor(::openat(targetFolder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    unnamed_ = file_.isOpen();
#endif
    if (!unnamed_ && !claimTemporaryName(false)) {
        fail();
    }
}

StagedEntry::~StagedEntry() {
    if (!temporaryName_.empty()) {
        ::unlinkat(targetFolder_, temporaryName_.c_str(), 0);
    }
}

// With linkUnnamed, links the open file to a new name; otherwise creates a file under it. Only a
// taken name (EEXIST) leads to another try, and on false errno still holds the cause for fail.
bool StagedEntry::claimTemporaryName(bool linkUnnamed) {
    static unsigned counter = 0;
    const std::string self = "/proc/self/fd/" + std::to_string(file_.get());
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string name =
            ".tessork-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        if (linkUnnamed) {
            if (::linkat(AT_FDCWD, self.c_str(), targetFolder_, name.c_str(), AT_SYMLINK_FOLLOW) ==
                0) {
                temporaryName_ = name;
                return true;
            }
        } else {
            file_ = Descriptor(::openat(targetFolder_, name.c_str(),
                                        O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
            if (file_.isOpen()) {
                temporaryName_ = name;
                return true;
            }
        }
        if (errno != EEXIST) {
            return false;
        }
    }
    return false;
}

void StagedEntry::fail() {
    if (error_ == 0) {
        error_ = errno != 0 ? errno : EIO;
    }
}

void StagedEntry::write(std::span<const std::uint8_t> bytes) {
    while (error_ == 0 && !bytes.empty()) {
        const ssize_t written = ::write(file_.get(), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            // A write of zero bytes sets no errno, so fail needs one supplied.
            errno = written == 0 ? ENOSPC : errno;
            fail();
            return;
        }
        // After a short write, say 300 of 1000 bytes, the loop goes on with the remaining 700.
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
}

int StagedEntry::commit(std::string_view name) {
    if (error_ != 0) {
        return error_;
    }
    std::string leaf;
    const Descriptor parent = openParentBelow(targetFolder_, name, leaf);
    // linkat cannot replace an existing file, but renameat does so in one step.
    if (!parent.isOpen() || (unnamed_ && !claimTemporaryName(true)) ||
        ::renameat(targetFolder_, temporaryName_.c_str(), parent.get(), leaf.c_str()) != 0) {
        fail();
        return error_;
    }
    // The rename used up this name, so the destructor must not unlink it.
    temporaryName_.clear();
    return 0;
}
