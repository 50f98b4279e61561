#include "archive_stream.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "digest_text.h"
#include "md5.h"
#include "read_only_file.h"
#include "xq_format.h"

namespace {

// Large enough that the system calls cost nothing next to the digest.
constexpr std::size_t kBlockLength = std::size_t{1} << 20;

// Reads length bytes of entry k (or of whatever follows the entries, for no
// entry) and digests them; a wanted entry is restored and received.
class EntryCopier {
  public:
    EntryCopier(ReadOnlyFile& file, Md5& digest, EntryReceiver& receiver)
        : file_(file), digest_(digest), receiver_(receiver), block_(kBlockLength) {}

    bool copyEntry(std::size_t k, std::uint32_t size) {
        const bool wanted = receiver_.wants(k);
        for (std::uint64_t done = 0; done < size;) {
            const auto piece = std::span(block_).first(
                static_cast<std::size_t>(std::min<std::uint64_t>(size - done, block_.size())));
            if (file_.read(piece) != piece.size()) {
                return false;
            }
            digest_.update(piece);
            if (wanted) {
                xq::recodeEntryPiece(xq::kRestoreCoding, piece, done, size);
                receiver_.receive(k, piece);
            }
            done += piece.size();
        }
        return true;
    }

    // Digests whatever the file still holds.
    bool digestRest() {
        for (;;) {
            const std::optional<std::size_t> got = file_.read(block_);
            if (!got) {
                return false;
            }
            digest_.update(std::span(block_).first(*got));
            if (*got < block_.size()) {
                return true;
            }
        }
    }

  private:
    ReadOnlyFile& file_;
    Md5& digest_;
    EntryReceiver& receiver_;
    std::vector<std::uint8_t> block_;
};

std::size_t directoryLength(const ArchiveDirectory& directory) {
    std::size_t length = xq::kCountFieldLength;
    for (std::size_t k = 0; k < directory.entryCount; ++k) {
        length += directory.entries[k].nameLength + 1 + xq::kSizeFieldLength;
    }
    return length;
}

}  // namespace

bool passOverArchive(const char* path, EntryReceiver& receiver) {
    ReadOnlyFile file(path);
    const std::optional<std::uint64_t> length =
        file.isOpen() ? file.regularFileSize() : std::nullopt;
    std::array<std::uint8_t, xq::kHeaderLength> header;
    if (!length || file.read(header) != header.size() ||
        !std::equal(xq::kMagic.begin(), xq::kMagic.end(), header.begin())) {
        return false;
    }
    std::vector<std::uint8_t> head(static_cast<std::size_t>(
        std::min<std::uint64_t>(*length - header.size(), xq::kMaxDirectoryLength)));
    const std::optional<ArchiveDirectory> directory =
        file.read(head) == head.size() ? parseDirectory(head, *length) : std::nullopt;
    // As the library's readers do, an archive must end where its last entry
    // does: a file of another length is refused before anything is digested.
    if (!directory || directory->dataEnd != *length) {
        return false;
    }
    receiver.directoryRead(*directory);
    // The directory is digested as it was parsed; the data is read afresh
    // from where it starts.
    Md5 digest;
    const std::size_t headUsed = directoryLength(*directory);
    digest.update(std::span(head).first(headUsed));
    EntryCopier copier(file, digest, receiver);
    if (!file.seekTo(header.size() + headUsed)) {
        return false;
    }
    for (std::size_t k = 0; k < directory->entryCount; ++k) {
        if (!copier.copyEntry(k, directory->entries[k].size)) {
            return false;
        }
    }
    if (!copier.digestRest()) {
        return false;
    }
    const xq::Seal expected = xq::sealDigestText(formatDigestText(digest.finish()).data());
    return std::equal(expected.begin(), expected.end(), header.begin() + xq::kMagic.size());
}
