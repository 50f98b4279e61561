#include "assetlib/archive/archive_seal_pass.h"

#include <algorithm>
#include <array>
#include <span>

#include "assetlib/archive/xq_format.h"
#include "assetlib/digest/digest_text.h"
#include "assetlib/files/read_only_file.h"
#include "assetlib/files/sparse_file_reader.h"

namespace {

// The bytes of the archive after its directory, in order, each piece
// digested as it is delivered: first those read ahead with the directory,
// then the rest of the file, its holes not read.
class EntryDataReader {
  public:
    EntryDataReader(SparseFileReader file, std::span<const std::uint8_t> readAhead, Md5& md5)
        : file_(file), readAhead_(readAhead), md5_(md5) {}

    // Fills piece with the next bytes and digests them; false when the file
    // ends before or a read fails.
    bool next(std::span<std::uint8_t> piece) {
        const std::size_t carried = std::min(piece.size(), readAhead_.size());
        std::copy_n(readAhead_.begin(), carried, piece.begin());
        readAhead_ = readAhead_.subspan(carried);
        const auto rest = piece.subspan(carried);
        if (!rest.empty() && file_.read(rest) != rest.size()) {
            return false;
        }
        md5_.update(piece);
        return true;
    }

    // The digest of every byte delivered so far.
    const Md5& digestSoFar() const { return md5_; }

    // True when no byte follows those delivered: the file has not grown.
    bool atEnd() {
        std::array<std::uint8_t, 1> probe;
        return readAhead_.empty() && file_.read(probe) == std::size_t{0};
    }

  private:
    SparseFileReader file_;
    std::span<const std::uint8_t> readAhead_;
    Md5& md5_;
};

// Reads an entry of entrySize bytes in pieces of at most blockLength bytes;
// readPiece(start, length) reads and handles each.
template <class ReadPiece>
bool readInPieces(std::uint64_t entrySize, std::size_t blockLength, ReadPiece readPiece) {
    for (std::uint64_t done = 0; done < entrySize;) {
        const auto length =
            static_cast<std::size_t>(std::min<std::uint64_t>(entrySize - done, blockLength));
        if (!readPiece(done, length)) {
            return false;
        }
        done += length;
    }
    return true;
}

// Entries kept whole where the placement says, restored there; an entry
// without a place is only digested.
class PlacedEntries {
  public:
    explicit PlacedEntries(EntryPlacement& placement) : placement_(placement) {}

    bool prepare(const ArchiveDirectory& directory) { return placement_.prepare(directory); }

    bool read(EntryDataReader& reader, std::size_t k, std::uint64_t size,
              std::span<std::uint8_t> scratch) {
        std::uint8_t* place = placement_.placeOf(k);
        return readInPieces(size, scratch.size(), [&](std::uint64_t start, std::size_t length) {
            if (place == nullptr) {
                return reader.next(scratch.first(length));
            }
            const auto piece = std::span(place + start, length);
            if (!reader.next(piece)) {
                return false;
            }
            xq::recodeEntryPiece(xq::kRestoreCoding, piece, start, size);
            return true;
        });
    }

  private:
    EntryPlacement& placement_;
};

// Entries read through the scratch block; the pieces of wanted ones are
// restored there and handed to the receiver.
class StreamedEntries {
  public:
    explicit StreamedEntries(EntryReceiver& receiver) : receiver_(receiver) {}

    bool prepare(const ArchiveDirectory& directory) {
        receiver_.directoryRead(directory);
        return true;
    }

    bool read(EntryDataReader& reader, std::size_t k, std::uint64_t size,
              std::span<std::uint8_t> scratch) {
        const bool wanted = receiver_.wants(k);
        return readInPieces(size, scratch.size(), [&](std::uint64_t start, std::size_t length) {
            const auto piece = scratch.first(length);
            if (!reader.next(piece)) {
                return false;
            }
            if (wanted) {
                xq::recodeEntryPiece(xq::kRestoreCoding, piece, start, size);
                receiver_.receive(k, piece);
            }
            return true;
        });
    }

  private:
    EntryReceiver& receiver_;
};

// Entries read through the scratch block and only digested; the checkpoints
// learn the digest at the start, halfway and at the end of each.
class CheckpointedEntries {
  public:
    explicit CheckpointedEntries(EntryCheckpoints& checkpoints) : checkpoints_(checkpoints) {}

    bool prepare(const ArchiveDirectory& directory) {
        checkpoints_.directoryRead(directory);
        return true;
    }

    bool read(EntryDataReader& reader, std::size_t k, std::uint64_t size,
              std::span<std::uint8_t> scratch) {
        const std::uint64_t halfway = EntryCheck::halfway(size);
        const Md5 atStart = reader.digestSoFar();
        Md5 atHalfway = atStart;
        const bool read =
            readInPieces(size, scratch.size(), [&](std::uint64_t start, std::size_t length) {
                if (start == halfway) {
                    atHalfway = reader.digestSoFar();
                }
                return reader.next(scratch.first(length));
            });
        if (read) {
            checkpoints_.entryDigested(k, EntryCheck(atStart, atHalfway, reader.digestSoFar()));
        }
        return read;
    }

  private:
    EntryCheckpoints& checkpoints_;
};

bool sealMatches(const Md5Digest& digest, std::span<const std::uint8_t> header) {
    const xq::Seal expected = xq::sealDigestText(formatDigestText(digest).data());
    return std::equal(expected.begin(), expected.end(), header.begin() + xq::kMagic.size());
}

// The first bytes of an archive: the header, the directory and whatever
// entry data follows within the buffer.
using HeadBuffer = std::array<std::uint8_t, xq::kHeaderLength + xq::kMaxDirectoryLength>;

// Reads the head of the archive of fileLength bytes open in file into buffer:
// the bytes read, or nothing when the file cannot be read.
std::optional<std::span<const std::uint8_t>> readHead(ReadOnlyFile& file, std::uint64_t fileLength,
                                                      HeadBuffer& buffer) {
    const std::optional<std::size_t> got =
        file.read(std::span(buffer).first(std::min<std::uint64_t>(fileLength, buffer.size())));
    if (!got) {
        return std::nullopt;
    }
    return std::span(buffer).first(*got);
}

// Reads every entry, as entries handles them.
template <class Entries>
bool readEntries(EntryDataReader& reader, const ArchiveDirectory& directory, Entries& entries) {
    std::array<std::uint8_t, kStreamBlockLength> scratch;
    for (std::size_t k = 0; k < directory.entryCount; ++k) {
        if (!entries.read(reader, k, directory.entries[k].size, scratch)) {
            return false;
        }
    }
    return reader.atEnd();
}

template <class Entries>
SealCheck passOverArchive(ReadOnlyFile& file, Entries entries) {
    const std::optional<std::uint64_t> length =
        file.isOpen() ? file.regularFileSize() : std::nullopt;
    HeadBuffer buffer;
    const auto head = length ? readHead(file, *length, buffer) : std::nullopt;
    if (!head) {
        return {};
    }
    const std::optional<ArchiveDirectory> directory = parseArchiveHead(*head, *length);
    if (!directory || !entries.prepare(*directory)) {
        return {};
    }
    Md5 md5;
    md5.update(head->subspan(xq::kHeaderLength, directory->dataStart - xq::kHeaderLength));
    EntryDataReader reader(SparseFileReader(file, head->size()),
                           head->subspan(directory->dataStart), md5);
    if (!readEntries(reader, *directory, entries)) {
        return {};
    }
    SealCheck check;
    check.digest = md5.finish();
    check.sealMatches = sealMatches(*check.digest, *head);
    return check;
}

}  // namespace

SealCheck readSealedArchive(const char* path, EntryPlacement& placement) {
    ReadOnlyFile file(path);
    return readSealedArchive(file, placement);
}

SealCheck readSealedArchive(ReadOnlyFile& file, EntryPlacement& placement) {
    return passOverArchive(file, PlacedEntries(placement));
}

SealCheck streamSealedArchive(const char* path, EntryReceiver& receiver) {
    ReadOnlyFile file(path);
    return passOverArchive(file, StreamedEntries(receiver));
}

SealCheck checkpointSealedArchive(ReadOnlyFile& file, EntryCheckpoints& checkpoints) {
    return passOverArchive(file, CheckpointedEntries(checkpoints));
}
