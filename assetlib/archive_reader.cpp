// The archive reading family: ReadXQ verifies an XQ archive against its seal
// and hands back one entry by name; FreeXQ releases what it handed out. The
// layout is described in xq_format.cpp.
#include "tessork.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "archive_directory.h"
#include "digest_text.h"
#include "file_digest.h"

namespace {

// Reads the header, digests the rest of the file (which also publishes the
// digest text) and compares the seal.
bool hasValidSeal(ReadOnlyFile& archive) {
    std::array<std::uint8_t, xq::kHeaderLength> header;
    const std::optional<std::size_t> got = archive.read(header);
    if (!got || *got < header.size() ||
        !std::equal(xq::kMagic.begin(), xq::kMagic.end(), header.begin())) {
        return false;
    }
    const std::optional<Md5Digest> digest = digestToEnd(archive);
    if (!digest) {
        return false;
    }
    const xq::Seal expected = xq::sealDigestText(publishDigestText(*digest));
    return std::equal(expected.begin(), expected.end(), header.begin() + xq::kMagic.size());
}

// Reads the stored form of entry and restores its bytes into out.
bool readEntry(ReadOnlyFile& archive, const DirectoryEntry& entry, Blob& out) {
    // One byte at least, so that an empty entry still gets a block to free.
    auto* data = static_cast<std::uint8_t*>(std::malloc(std::max<std::size_t>(entry.size, 1)));
    if (data == nullptr) {
        return false;
    }
    const std::span stored(data, entry.size);
    const std::optional<std::size_t> got =
        archive.seekTo(entry.dataOffset) ? archive.read(stored) : std::nullopt;
    if (!got || *got < stored.size()) {
        std::free(data);
        return false;
    }
    xq::recodeEntryPiece(xq::kRestoreCoding, stored, 0, entry.size);
    out.data = data;
    out.size = entry.size;
    return true;
}

}  // namespace

int ReadXQ(const char* archivePath, const char* entryName, Blob* out) {
    if (entryName == nullptr || out == nullptr) {
        return TESSORK_XQ_INVALID;
    }
    ReadOnlyFile archive(archivePath);
    if (!archive.isOpen()) {
        return TESSORK_XQ_INVALID;
    }
    const std::optional<std::uint64_t> archiveLength = archive.regularFileSize();
    if (!archiveLength || !hasValidSeal(archive)) {
        return TESSORK_XQ_INVALID;
    }
    const std::optional<ArchiveDirectory> directory = readDirectory(archive, *archiveLength);
    if (!directory) {
        return TESSORK_XQ_INVALID;
    }
    const DirectoryEntry* entry = findEntry(*directory, entryName);
    if (entry == nullptr) {
        return TESSORK_XQ_NO_SUCH_ENTRY;
    }
    return readEntry(archive, *entry, *out) ? TESSORK_XQ_FOUND : TESSORK_XQ_INVALID;
}

void FreeXQ(Blob* blob) {
    if (blob != nullptr) {
        std::free(blob->data);
    }
}
