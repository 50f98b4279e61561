#include "staged_entry.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "assetlib/files/temporary_name.h"
#include "assetlib/files/unnamed_file.h"
#include "entry_path.h"

namespace {

constexpr int kNameAttempts = 100;

}  // namespace

StagedEntry::StagedEntry(int stagingFolder) : stagingFolder_(stagingFolder) {
    file_ = Descriptor(openUnnamedFile(stagingFolder, "."));
    unnamed_ = file_.isOpen();
    if (!unnamed_ && !claimTemporaryName(stagingFolder, NameStep::CreateFile)) {
        fail();
    }
}

StagedEntry::~StagedEntry() {
    if (!unnamed_ && !temporaryName_.empty()) {
        ::unlinkat(stagingFolder_, temporaryName_.c_str(), 0);
    }
}

bool StagedEntry::claimTemporaryName(int folder, NameStep step) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::array<char, 64> name;
        if (!nextTemporaryName(name, "", static_cast<long>(::getpid()))) {
            errno = ENAMETOOLONG;
            return false;
        }
        if (step == NameStep::LinkUnnamedFile) {
            if (nameUnnamedFile(file_.get(), folder, name.data())) {
                temporaryName_ = name.data();
                return true;
            }
        } else {
            file_ = Descriptor(
                ::openat(folder, name.data(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
            if (file_.isOpen()) {
                temporaryName_ = name.data();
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

// A named file moves from the staging folder; an unnamed one is linked into
// folder under a temporary name of its own first, so that in both cases one
// rename replaces what holds the name.
bool StagedEntry::moveInto(int folder, const std::string& leaf) {
    if (!unnamed_) {
        if (::renameat(stagingFolder_, temporaryName_.c_str(), folder, leaf.c_str()) != 0) {
            return false;
        }
        temporaryName_.clear();
        return true;
    }
    if (!claimTemporaryName(folder, NameStep::LinkUnnamedFile)) {
        return false;
    }
    const bool renamed = ::renameat(folder, temporaryName_.c_str(), folder, leaf.c_str()) == 0;
    if (!renamed) {
        const int error = errno;
        ::unlinkat(folder, temporaryName_.c_str(), 0);
        errno = error;
    }
    temporaryName_.clear();
    return renamed;
}

int StagedEntry::commit(int targetFolder, std::string_view name) {
    if (error_ != 0) {
        return error_;
    }
    std::string leaf;
    const Descriptor parent = openParentBelow(targetFolder, name, leaf);
    if (!parent.isOpen() || !moveInto(parent.get(), leaf)) {
        fail();
    }
    return error_;
}
