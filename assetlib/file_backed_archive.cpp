#include "file_backed_archive.h"

#include <algorithm>
#include <new>
#include <optional>

#include "entry_block.h"

namespace {

// An entry is read back in pieces of this length, each digested and
// restored while it is still in the processor's cache.
constexpr std::size_t kReadBackPieceLength = std::size_t{1} << 18;

}  // namespace

std::unique_ptr<FileBackedArchive> FileBackedArchive::verify(ReadOnlyFile&& file) {
    std::unique_ptr<FileBackedArchive> archive(new (std::nothrow)
                                                   FileBackedArchive(std::move(file)));
    if (archive == nullptr || !checkpointSealedArchive(archive->file_, *archive).sealMatches) {
        return nullptr;
    }
    return archive;
}

int FileBackedArchive::handOut(std::size_t k, Blob& out) const {
    const std::uint32_t size = directory.entries[k].size;
    OwnedEntryBlock block(allocateEntryBlock(size));
    if (block == nullptr) {
        return TESSORK_XQ_INVALID;
    }
    const int result = readBack(k, std::span(block.get(), size));
    if (result == TESSORK_XQ_FOUND) {
        out.data = block.release();
        out.size = size;
    }
    return result;
}

void FileBackedArchive::directoryRead(const ArchiveDirectory& parsed) {
    directory = parsed;
}

void FileBackedArchive::entryDigested(std::size_t k, const Md5& atStart, const Md5& atEnd) {
    checks_[k] = EntryCheck(atStart, atEnd);
}

// Each piece is digested as it is stored in the file, then restored in place:
// what is handed out is the restored form of exactly the bytes digested.
int FileBackedArchive::readBack(std::size_t k, std::span<std::uint8_t> place) const {
    const std::uint32_t offset = directory.entries[k].dataOffset;
    Md5 digest = checks_[k].resume();
    for (std::size_t done = 0; done < place.size();) {
        const auto piece = place.subspan(done, std::min(place.size() - done, kReadBackPieceLength));
        const std::optional<std::size_t> got = file_.readAt(offset + done, piece);
        if (!got) {
            return TESSORK_XQ_INVALID;
        }
        if (*got != piece.size()) {
            return TESSORK_XQ_CHANGED;
        }
        digest.update(piece);
        xq::recodeEntryPiece(xq::kRestoreCoding, piece, done, place.size());
        done += piece.size();
    }
    return checks_[k].reached(digest) ? TESSORK_XQ_FOUND : TESSORK_XQ_CHANGED;
}
