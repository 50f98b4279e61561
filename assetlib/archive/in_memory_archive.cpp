/*
 * Keeps all entries in one block, filled while the seal is checked, and serves each request with a
 * fresh copy. The directory and the block must be set up by prepare before placeOf can point into
 * them.
 */
#include "assetlib/archive/in_memory_archive.h"

#include <algorithm>
#include <new>

std::unique_ptr<InMemoryArchive> InMemoryArchive::read(ReadOnlyFile& file) {
    std::unique_ptr<InMemoryArchive> archive(new (std::nothrow) InMemoryArchive);
    if (archive == nullptr || !readSealedArchive(file, *archive).sealMatches) {
        return nullptr;
    }
    return archive;
}

int InMemoryArchive::handOut(std::size_t k, Blob& out) const {
    const DirectoryEntry& entry = directory.entries[k];
    std::uint8_t* block = allocateEntryBlock(entry.size);
    if (block == nullptr) {
        return TESSORK_XQ_INVALID;
    }
    // Offsets count from the start of the file, the block from dataStart: with data starting at
    // 50, an entry at 70 lies 20 bytes in.
    const std::uint8_t* bytes = entryData_.get() + (entry.dataOffset - directory.dataStart);
    std::copy_n(bytes, entry.size, block);
    out.data = block;
    out.size = entry.size;
    return TESSORK_XQ_FOUND;
}

bool InMemoryArchive::prepare(const ArchiveDirectory& parsed) {
    directory = parsed;
    entryData_.reset(allocateEntryBlock(parsed.dataEnd - parsed.dataStart));
    return entryData_ != nullptr;
}

std::uint8_t* InMemoryArchive::placeOf(std::size_t k) {
    return entryData_.get() + (directory.entries[k].dataOffset - directory.dataStart);
}
