#include "assetlib/archive/file_backed_archive.h"

#include <algorithm>
#include <new>
#include <optional>

#include "assetlib/files/entry_block.h"

namespace {

// An entry is read back in pieces of this length from each half, both
// digested and restored while they are still in the processor's cache.
constexpr std::size_t kReadBackPieceLength = std::size_t{1} << 17;

// The piece of half that starts start bytes into it, empty past its end.
std::span<std::uint8_t> pieceOf(std::span<std::uint8_t> half, std::size_t start) {
    const std::size_t from = std::min(start, half.size());
    return half.subspan(from, std::min(half.size() - from, kReadBackPieceLength));
}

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
    const DirectoryEntry& entry = directory.entries[k];
    const std::optional<std::uint64_t> length = file_.regularFileSize();
    if (!length) {
        return TESSORK_XQ_INVALID;
    }
    // A file cut short before the entry's end is refused before its memory is taken.
    if (*length < std::uint64_t{entry.dataOffset} + entry.size) {
        return TESSORK_XQ_CHANGED;
    }
    const std::uint32_t size = entry.size;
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

void FileBackedArchive::entryDigested(std::size_t k, const EntryCheck& check) {
    checks_[k] = check;
}

// The pieces are digested as they are stored in the file, then restored in
// place: what is handed out is the restored form of exactly the bytes
// digested.
int FileBackedArchive::readBack(std::size_t k, std::span<std::uint8_t> place) const {
    const std::uint32_t offset = directory.entries[k].dataOffset;
    const std::size_t halfway = EntryCheck::halfway(place.size());
    const auto firstHalf = place.first(halfway);
    const auto secondHalf = place.subspan(halfway);
    Md5 firstDigest = checks_[k].firstHalf();
    Md5 secondDigest = checks_[k].secondHalf();
    for (std::size_t done = 0; done < secondHalf.size(); done += kReadBackPieceLength) {
        const auto first = pieceOf(firstHalf, done);
        const auto second = pieceOf(secondHalf, done);
        const int firstRead = readPiece(offset + done, first);
        const int secondRead = readPiece(offset + halfway + done, second);
        if (firstRead != TESSORK_XQ_FOUND || secondRead != TESSORK_XQ_FOUND) {
            return firstRead != TESSORK_XQ_FOUND ? firstRead : secondRead;
        }
        firstDigest.updateBeside(first, secondDigest, second);
        xq::recodeEntryPiece(xq::kRestoreCoding, first, done, place.size());
        xq::recodeEntryPiece(xq::kRestoreCoding, second, halfway + done, place.size());
    }
    return checks_[k].reached(firstDigest, secondDigest) ? TESSORK_XQ_FOUND : TESSORK_XQ_CHANGED;
}

int FileBackedArchive::readPiece(std::uint64_t offset, std::span<std::uint8_t> piece) const {
    const std::optional<std::size_t> got = file_.readAt(offset, piece);
    if (!got) {
        return TESSORK_XQ_INVALID;
    }
    return *got == piece.size() ? TESSORK_XQ_FOUND : TESSORK_XQ_CHANGED;
}
