/*
 * Builds a file under a temporary name and swaps it into place on commit, using system calls that
 * each platform's source supplies. The descriptor carries the state: while it is open the
 * temporary file is this object's to remove, and once closeFile has run the destructor does
 * nothing.
 */
#include "staged_output.h"

#include <cstdio>
#include <cstring>

namespace {

// How many temporary names to try before giving up on a folder.
constexpr int kNameAttempts = 100;

}  // namespace

StagedOutput::StagedOutput(const char* destination) {
    // The >= keeps room for the terminating zero, so the strcpy below cannot overrun.
    if (destination == nullptr || std::strlen(destination) >= sizeof destination_) {
        return;
    }
    std::strcpy(destination_, destination);
    createTemporaryFile();
}

StagedOutput::~StagedOutput() {
    discard();
}

bool StagedOutput::createTemporaryFile() {
    // Shared by all objects, so a taken name is never retried: for "a.xq" in process 42,
    // "a.xq.tessork-42-0" is followed by "a.xq.tessork-42-1".
    static unsigned attemptCounter = 0;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const int length = std::snprintf(temporaryPath_, sizeof temporaryPath_, "%s.tessork-%ld-%u",
                                         destination_, processId(), attemptCounter++);
        if (length < 0 || static_cast<std::size_t>(length) >= sizeof temporaryPath_) {
            return false;
        }
        switch (openTemporaryFile()) {
            case OpenResult::Opened:
                return true;
            case OpenResult::NameTaken:
                continue;
            case OpenResult::Failed:
                return false;
        }
    }
    return false;
}

bool StagedOutput::append(std::span<const std::uint8_t> bytes) {
    const std::optional<std::uint64_t> end = fileEnd();
    return end && writeAt(*end, bytes);
}

bool StagedOutput::overwriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    return writeAt(offset, bytes);
}

bool StagedOutput::commit() {
    // A failed flush leaves the file open, and the destructor then removes it.
    if (!isOpen() || !flushToDisk()) {
        return false;
    }
    // From here the descriptor is forgotten and discard would return early, so the removal must
    // happen here.
    if (!closeFile() || !replaceDestination()) {
        std::remove(temporaryPath_);
        return false;
    }
    return true;
}

void StagedOutput::discard() {
    if (!isOpen()) {
        return;
    }
    closeFile();
    std::remove(temporaryPath_);
}
