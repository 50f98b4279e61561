// The archive reading family. ReadXQ verifies an XQ archive against its seal
// and hands back one entry by name; OpenXQ verifies it once and keeps it
// (archive_handle.h), so that ReadXQEntry hands out any entry without
// verifying the whole archive again; FreeXQ releases what either handed out.
// Both verify in the same single pass (archive_seal_pass.h) and hand out only
// bytes that it checked. The layout is described in xq_format.cpp.
#include "tessork.h"

#include <cstdlib>

#include "assetlib/archive/archive_handle.h"
#include "assetlib/archive/archive_seal_pass.h"
#include "assetlib/digest/digest_text.h"
#include "assetlib/files/entry_block.h"

namespace {

// Keeps only the first entry with the wanted name, in a block of its own
// that becomes the caller's when the seal matches.
class OneEntry final : public EntryPlacement {
  public:
    explicit OneEntry(std::string_view name) : name_(name) {}
    ~OneEntry() { std::free(block_); }
    OneEntry(const OneEntry&) = delete;
    OneEntry& operator=(const OneEntry&) = delete;

    bool prepare(const ArchiveDirectory& directory) override {
        const DirectoryEntry* entry = findEntry(directory, name_);
        if (entry == nullptr) {
            return true;
        }
        index_ = static_cast<std::size_t>(entry - directory.entries.data());
        size_ = entry->size;
        block_ = allocateEntryBlock(size_);
        return block_ != nullptr;
    }

    std::uint8_t* placeOf(std::size_t k) override { return k == index_ ? block_ : nullptr; }

    bool found() const { return block_ != nullptr; }

    void handTo(Blob& out) {
        out.data = block_;
        out.size = size_;
        block_ = nullptr;
    }

  private:
    std::string_view name_;
    std::size_t index_ = xq::kMaxEntries;
    std::uint32_t size_ = 0;
    std::uint8_t* block_ = nullptr;
};

}  // namespace

int ReadXQ(const char* archivePath, const char* entryName, Blob* out) {
    if (entryName == nullptr || out == nullptr) {
        return TESSORK_XQ_INVALID;
    }
    OneEntry entry(entryName);
    const SealCheck check = readSealedArchive(archivePath, entry);
    if (check.digest) {
        publishDigestText(*check.digest);
    }
    if (!check.sealMatches) {
        return TESSORK_XQ_INVALID;
    }
    if (!entry.found()) {
        return TESSORK_XQ_NO_SUCH_ENTRY;
    }
    entry.handTo(*out);
    return TESSORK_XQ_FOUND;
}

void FreeXQ(Blob* blob) {
    if (blob != nullptr) {
        std::free(blob->data);
    }
}

XQArchive* OpenXQ(const char* archivePath) {
    return openArchiveHandle(archivePath, kInMemoryLimit);
}

int ReadXQEntry(const XQArchive* archive, const char* entryName, Blob* out) {
    if (archive == nullptr || entryName == nullptr || out == nullptr) {
        return TESSORK_XQ_INVALID;
    }
    const DirectoryEntry* entry = findEntry(archive->directory, entryName);
    if (entry == nullptr) {
        return TESSORK_XQ_NO_SUCH_ENTRY;
    }
    return archive->handOut(static_cast<std::size_t>(entry - archive->directory.entries.data()),
                            *out);
}

void CloseXQ(XQArchive* archive) {
    delete archive;
}
