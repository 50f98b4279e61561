/*
 * Turns a plan into the count byte, the directory and the stored entries, all sent through one
 * sink that digests and appends the same bytes in the same order. The directory goes out before
 * any input is copied, so its sizes are promises: each input is held to its planned size while it
 * is copied block by block. The first failure ends the bundle and is returned as its report.
 */
#include "assetlib/archive/bundle_writer.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "assetlib/archive/xq_format.h"
#include "assetlib/files/read_only_file.h"
#include "tessork.h"

namespace {

PackReport outputFailure() {
    // Call this straight after the failed append, before another call can overwrite errno.
    return {TESSORK_PACK_OUTPUT_ERROR, 0, errno};
}

bool writeCountAndDirectory(BundleSink& sink, const BundlePlan& plan) {
    std::array<std::uint8_t, xq::kMaxDirectoryLength> bytes;
    std::size_t length = 0;
    bytes[length++] = static_cast<std::uint8_t>(plan.count);
    for (std::size_t k = 0; k < plan.count; ++k) {
        const PackedInput& input = plan.inputs[k];
        std::memcpy(bytes.data() + length, input.path, input.nameLength);
        length += input.nameLength;
        bytes[length++] = xq::kNameSeparator;
        for (std::size_t i = 0; i < xq::kSizeFieldLength; ++i) {
            // Lowest byte first: a size of 300 (0x12c) becomes 2c 01 00 00.
            bytes[length++] = static_cast<std::uint8_t>(input.size >> (8 * i));
        }
    }
    return sink.append(std::span(bytes).first(length));
}

// Copies input k in its stored form; the input must still have the size
// that planning found, and keep it and its times until it is read to the
// end, so that the entry is one version of the file and not a mix.
PackReport writeStoredEntry(BundleSink& sink, const BundlePlan& plan, std::size_t k) {
    const PackedInput& input = plan.inputs[k];
    const PackReport inputFailure{TESSORK_PACK_INPUT_ERROR, k};
    const PackReport inputChange{TESSORK_PACK_INPUT_ERROR, k, 0, true};
    ReadOnlyFile file(input.path);
    if (!file.isOpen()) {
        return inputFailure;
    }
    // A size that cannot be determined also compares unequal and is reported as a change.
    if (file.regularFileSize() != input.size) {
        return inputChange;
    }
    std::array<std::uint8_t, kStreamBlockLength> block;
    for (std::uint64_t done = 0; done < input.size;) {
        const auto piece = std::span(block).first(
            static_cast<std::size_t>(std::min<std::uint64_t>(input.size - done, block.size())));
        if (file.read(piece) != piece.size()) {
            return inputFailure;
        }
        // The position and full size show where the tail begins: of 21 bytes, the first 16 are
        // recoded as groups and the last 5 one by one.
        xq::recodeEntryPiece(xq::kStoreCoding, piece, done, input.size);
        if (!sink.append(piece)) {
            return outputFailure();
        }
        done += piece.size();
    }
    // The loop stops at the planned size, so only a further read shows that the file has grown,
    // even for an empty input.
    const bool grew = file.read(std::span(block).first(1)) != std::size_t{0};
    return grew || !file.unchangedSinceOpen() ? inputChange : PackReport{TESSORK_PACK_DONE};
}

}  // namespace

bool BundleSink::append(std::span<const std::uint8_t> bytes) {
    // When the append then fails, the digest has already taken the bytes and no longer matches the
    // output, so the sink cannot be used further.
    if (digest_ != nullptr) {
        digest_->update(bytes);
    }
    return output_.append(bytes);
}

PackReport writeBundle(BundleSink& sink, const BundlePlan& plan) {
    if (!writeCountAndDirectory(sink, plan)) {
        return outputFailure();
    }
    for (std::size_t k = 0; k < plan.count; ++k) {
        if (const PackReport written = writeStoredEntry(sink, plan, k);
            written.result != TESSORK_PACK_DONE) {
            return written;
        }
    }
    return {TESSORK_PACK_DONE};
}
