/*
 * Loads a whole sealed archive into one memory block and answers lookups from it. open hands
 * readSealedArchive a placement object, whose prepare copies the directory and allocates the block
 * and whose placeOf gives an entry's address in it. entryBytes and findEntry then work on that
 * directory and block alone.
 */
#include "verified_archive.h"

#include <new>

#include "archive_seal_pass.h"
#include "entry_block.h"

namespace {

// Keeps every entry, back to back in one block, and the directory.
class AllEntries final : public EntryPlacement {
  public:
    AllEntries(ArchiveDirectory& directory, std::uint8_t*& block)
        : directory_(directory), block_(block) {}

    bool prepare(const ArchiveDirectory& directory) override {
        directory_ = directory;
        block_ = allocateEntryBlock(directory.dataEnd - directory.dataStart);
        return block_ != nullptr;
    }

    std::uint8_t* placeOf(std::size_t k) override {
        // Offsets count from dataStart: with dataStart 100, an entry at 130 lands 30 bytes into
        // the block.
        return block_ + (directory_.entries[k].dataOffset - directory_.dataStart);
    }

  private:
    ArchiveDirectory& directory_;
    std::uint8_t*& block_;
};

}  // namespace

std::unique_ptr<VerifiedArchive> VerifiedArchive::open(const char* path) {
    std::unique_ptr<VerifiedArchive> archive(new (std::nothrow) VerifiedArchive);
    if (archive == nullptr) {
        return nullptr;
    }
    std::uint8_t* block = nullptr;
    AllEntries placement(archive->directory_, block);
    const bool verified = readSealedArchive(path, placement).sealMatches;
    // Taken over before the result is looked at, so the block of an archive that fails
    // verification is freed with the archive object.
    archive->entryData_.reset(block);
    return verified ? std::move(archive) : nullptr;
}

std::span<const std::uint8_t> VerifiedArchive::entryBytes(std::size_t k) const {
    const DirectoryEntry& entry = directory_.entries[k];
    return {entryData_.get() + (entry.dataOffset - directory_.dataStart), entry.size};
}

std::optional<std::size_t> VerifiedArchive::findEntry(std::string_view name) const {
    const DirectoryEntry* entry = ::findEntry(directory_, name);
    if (entry == nullptr) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(entry - directory_.entries.data());
}
