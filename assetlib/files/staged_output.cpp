#include "assetlib/files/staged_output.h"

#include <atomic>
#include <cstring>

#include "assetlib/files/temporary_name.h"

namespace {

// How many temporary names to try before giving up on a folder.
constexpr int kNameAttempts = 100;

// The named temporary files not yet committed or removed, for
// removeTemporaryFiles. A process has one or two at a time; past the slots a
// file is simply not removed on a signal (the next sweep still finds it).
constexpr std::size_t kRegisteredSlots = 16;
std::atomic<const char*> registeredTemporaries[kRegisteredSlots];

void registerTemporary(const char* path) {
    for (std::atomic<const char*>& slot : registeredTemporaries) {
        const char* empty = nullptr;
        if (slot.compare_exchange_strong(empty, path)) {
            return;
        }
    }
}

void unregisterTemporary(const char* path) {
    for (std::atomic<const char*>& slot : registeredTemporaries) {
        const char* expected = path;
        slot.compare_exchange_strong(expected, nullptr);
    }
}

}  // namespace

static_assert(std::atomic<const char*>::is_always_lock_free,
              "removeTemporaryFiles runs in signal handlers");

StagedOutput::StagedOutput(const char* destination) {
    if (destination == nullptr || std::strlen(destination) >= sizeof destination_) {
        return;
    }
    std::strcpy(destination_, destination);
    if (!resolveDestination()) {
        return;
    }
    sweepStaleTemporaries();
    unnamed_ = openUnnamedFile();
    if (!unnamed_) {
        claimTemporaryName(&StagedOutput::openNamedFile);
    }
}

StagedOutput::~StagedOutput() {
    discard();
}

bool StagedOutput::claimTemporaryName(NamedStep step) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        if (!nextTemporaryName(temporaryPath_, destination_, processId())) {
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
    temporaryPath_[0] = '\0';
    return false;
}

bool StagedOutput::append(std::span<const std::uint8_t> bytes) {
    const std::optional<std::uint64_t> end = fileEnd();
    return end && writeAt(*end, bytes);
}

bool StagedOutput::overwriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    return writeAt(offset, bytes);
}

bool StagedOutput::nameBeforeCommit() {
    return !unnamed_ || claimTemporaryName(&StagedOutput::linkUnnamedFile);
}

bool StagedOutput::commit() {
    if (!isOpen() || !flushToDisk() || !keepDestinationPermissions() || !nameBeforeCommit()) {
        return false;
    }
    if (!closeFile() || !replaceDestination()) {
        removeTemporaryName();
        return false;
    }
    unregisterTemporary(temporaryPath_);
    temporaryPath_[0] = '\0';
    return true;
}

void StagedOutput::removeTemporaryFiles() {
    for (std::atomic<const char*>& slot : registeredTemporaries) {
        if (const char* path = slot.load()) {
            removeFile(path);
        }
    }
}

void StagedOutput::removeTemporaryName() {
    if (temporaryPath_[0] == '\0') {
        return;
    }
    unregisterTemporary(temporaryPath_);
    removeFile(temporaryPath_);
    temporaryPath_[0] = '\0';
}

void StagedOutput::discard() {
    if (isOpen()) {
        closeFile();
    }
    removeTemporaryName();
}
