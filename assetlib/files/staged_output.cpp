#include "assetlib/files/staged_output.h"

#include <atomic>

#include "assetlib/files/temporary_name.h"

namespace {

// How many temporary names to try before giving up on a folder.
constexpr int kNameAttempts = 100;

// The named temporary files not yet committed or removed, for
// removeTemporaryFiles. A process has one or two at a time; past the slots a
// file is simply not removed on a signal (the next sweep still finds it).
constexpr std::size_t kRegisteredSlots = 16;
std::atomic<const PathChar*> registeredTemporaries[kRegisteredSlots];

void registerTemporary(const PathChar* path) {
    for (std::atomic<const PathChar*>& slot : registeredTemporaries) {
        const PathChar* empty = nullptr;
        if (slot.compare_exchange_strong(empty, path)) {
            return;
        }
    }
}

void unregisterTemporary(const PathChar* path) {
    for (std::atomic<const PathChar*>& slot : registeredTemporaries) {
        const PathChar* expected = path;
        slot.compare_exchange_strong(expected, nullptr);
    }
}

}  // namespace

static_assert(std::atomic<const PathChar*>::is_always_lock_free,
              "removeTemporaryFiles runs in signal handlers");

StagedOutput::StagedOutput(const char* destination) {
    if (takeDestination(destination)) {
        start();
    }
}

StagedOutput::~StagedOutput() {
    discard();
}

void StagedOutput::start() {
    if (!resolveDestination()) {
        fail();
        return;
    }
    sweepStaleTemporaries();
    unnamed_ = openUnnamedFile();
    if (!unnamed_) {
        claimTemporaryName(&StagedOutput::openNamedFile);
    }
}

bool StagedOutput::claimTemporaryName(NamedStep step) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        if (!nextTemporaryName(temporaryPath_, destination_, processId())) {
            fail(nameTooLongError());
            break;
        }
        const OpenResult result = (this->*step)();
        if (result == OpenResult::Opened) {
            registerTemporary(temporaryPath_);
            return true;
        }
        if (result == OpenResult::Failed) {
            break;
        }
    }
    // Every name taken leaves EEXIST as the system's last word.
    fail();
    temporaryPath_[0] = PathChar{0};
    return false;
}

bool StagedOutput::append(std::span<const std::uint8_t> bytes) {
    const std::optional<std::uint64_t> end = fileEnd();
    return (end && writeAt(*end, bytes)) || fail();
}

bool StagedOutput::overwriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    return writeAt(offset, bytes) || fail();
}

bool StagedOutput::nameBeforeCommit() {
    return !unnamed_ || claimTemporaryName(&StagedOutput::linkUnnamedFile);
}

bool StagedOutput::commit() {
    if (!isOpen()) {
        return false;
    }
    if (!flushToDisk() || !keepDestinationPermissions()) {
        return fail();
    }
    if (!nameBeforeCommit()) {
        return false;
    }
    if (!closeFile() || !replaceDestination()) {
        fail();
        removeTemporaryName();
        return false;
    }
    unregisterTemporary(temporaryPath_);
    temporaryPath_[0] = PathChar{0};
    return true;
}

void StagedOutput::removeTemporaryFiles() {
    for (std::atomic<const PathChar*>& slot : registeredTemporaries) {
        if (const PathChar* path = slot.load()) {
            removeFile(path);
        }
    }
}

void StagedOutput::removeTemporaryName() {
    if (temporaryPath_[0] == PathChar{0}) {
        return;
    }
    unregisterTemporary(temporaryPath_);
    removeFile(temporaryPath_);
    temporaryPath_[0] = PathChar{0};
}

void StagedOutput::discard() {
    if (isOpen()) {
        closeFile();
    }
    removeTemporaryName();
}

bool StagedOutput::fail() {
    return fail(lastSystemError());
}

bool StagedOutput::fail(int error) {
    if (systemError_ == 0) {
        systemError_ = error;
    }
    return false;
}
