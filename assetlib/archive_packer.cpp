// The packing family: PackMOXI bundles loose files (entry count, directory,
// stored entries) and PackXQ seals a file into an archive behind the magic and
// the sealed digest. The layout is described in xq_format.cpp. Both write
// through a StagedOutput, so a failure never leaves a half-written outPath.
#include "tessork.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "digest_text.h"
#include "md5.h"
#include "read_only_file.h"
#include "staged_output.h"
#include "xq_format.h"

namespace {

struct PackedInput {
    char path[xq::kMaxNameLength + 1];  // also the entry's name
    std::size_t nameLength;
    std::uint32_t size;
};

struct BundlePlan {
    std::size_t count;
    std::array<PackedInput, xq::kMaxEntries> inputs;
};

// Takes the first plan.count names of nameList; names past the end of the
// list are empty. False when a name is longer than an entry name can be.
bool splitNames(std::string_view nameList, BundlePlan& plan) {
    for (std::size_t k = 0; k < plan.count; ++k) {
        const std::size_t end = std::min(nameList.find(xq::kNameSeparator), nameList.size());
        if (end > xq::kMaxNameLength) {
            return false;
        }
        PackedInput& input = plan.inputs[k];
        nameList.copy(input.path, end);
        input.path[end] = '\0';
        input.nameLength = end;
        nameList.remove_prefix(std::min(end + 1, nameList.size()));
    }
    return true;
}

// Takes the size of every input and checks that every offset fits 32 bits.
int measureInputs(BundlePlan& plan) {
    std::uint64_t end = xq::kHeaderLength + xq::kCountFieldLength;
    for (std::size_t k = 0; k < plan.count; ++k) {
        end += plan.inputs[k].nameLength + 1 + xq::kSizeFieldLength;
    }
    for (std::size_t k = 0; k < plan.count; ++k) {
        PackedInput& input = plan.inputs[k];
        const ReadOnlyFile file(input.path);
        const std::optional<std::uint64_t> size =
            file.isOpen() ? file.regularFileSize() : std::nullopt;
        if (!size) {
            return TESSORK_PACK_INPUT_ERROR;
        }
        end += *size;
        if (end > xq::kMaxArchiveOffset) {
            return TESSORK_PACK_DOES_NOT_FIT;
        }
        input.size = static_cast<std::uint32_t>(*size);
    }
    return TESSORK_PACK_DONE;
}

bool writeCountAndDirectory(StagedOutput& output, const BundlePlan& plan) {
    std::array<std::uint8_t, xq::kMaxDirectoryLength> bytes;
    std::size_t length = 0;
    bytes[length++] = static_cast<std::uint8_t>(plan.count);
    for (std::size_t k = 0; k < plan.count; ++k) {
        const PackedInput& input = plan.inputs[k];
        std::memcpy(bytes.data() + length, input.path, input.nameLength);
        length += input.nameLength;
        bytes[length++] = xq::kNameSeparator;
        for (std::size_t i = 0; i < xq::kSizeFieldLength; ++i) {
            bytes[length++] = static_cast<std::uint8_t>(input.size >> (8 * i));
        }
    }
    return output.append(std::span(bytes).first(length));
}

// Copies input in its stored form; the input must still have the size that
// measureInputs found.
int writeStoredEntry(StagedOutput& output, const PackedInput& input) {
    ReadOnlyFile file(input.path);
    if (!file.isOpen() || file.regularFileSize() != input.size) {
        return TESSORK_PACK_INPUT_ERROR;
    }
    std::array<std::uint8_t, kStreamBlockLength> block;
    for (std::uint64_t done = 0; done < input.size;) {
        const auto piece = std::span(block).first(
            static_cast<std::size_t>(std::min<std::uint64_t>(input.size - done, block.size())));
        if (file.read(piece) != piece.size()) {
            return TESSORK_PACK_INPUT_ERROR;
        }
        xq::recodeEntryPiece(xq::kStoreCoding, piece, done, input.size);
        if (!output.append(piece)) {
            return TESSORK_PACK_OUTPUT_ERROR;
        }
        done += piece.size();
    }
    const bool grew = file.read(std::span(block).first(1)) != std::size_t{0};
    return grew ? TESSORK_PACK_INPUT_ERROR : TESSORK_PACK_DONE;
}

// Appends the rest of input to output and digests what it appended, in one
// pass, so that the seal covers exactly the bytes written.
int copyDigesting(ReadOnlyFile& input, StagedOutput& output, Md5& md5) {
    std::array<std::uint8_t, kStreamBlockLength> block;
    for (;;) {
        const std::optional<std::size_t> got = input.read(block);
        if (!got) {
            return TESSORK_PACK_INPUT_ERROR;
        }
        const auto piece = std::span(block).first(*got);
        md5.update(piece);
        if (!output.append(piece)) {
            return TESSORK_PACK_OUTPUT_ERROR;
        }
        if (piece.size() < block.size()) {
            return TESSORK_PACK_DONE;
        }
    }
}

}  // namespace

int PackMOXI(const char* outPath, const char* nameList, std::int32_t count) {
    if (count < 0 || static_cast<std::size_t>(count) > xq::kMaxEntries) {
        return TESSORK_PACK_COUNT_OUT_OF_RANGE;
    }
    BundlePlan plan;
    plan.count = static_cast<std::size_t>(count);
    if (!splitNames(nameList == nullptr ? "" : nameList, plan)) {
        return TESSORK_PACK_DOES_NOT_FIT;
    }
    if (const int measured = measureInputs(plan); measured != TESSORK_PACK_DONE) {
        return measured;
    }
    StagedOutput output(outPath);
    if (!output.isOpen() || !writeCountAndDirectory(output, plan)) {
        return TESSORK_PACK_OUTPUT_ERROR;
    }
    for (std::size_t k = 0; k < plan.count; ++k) {
        if (const int written = writeStoredEntry(output, plan.inputs[k]);
            written != TESSORK_PACK_DONE) {
            return written;
        }
    }
    return output.commit() ? TESSORK_PACK_DONE : TESSORK_PACK_OUTPUT_ERROR;
}

int PackXQ(const char* outPath, const char* inPath) {
    std::optional<ReadOnlyFile> input(std::in_place, inPath);
    if (!input->isOpen()) {
        return TESSORK_PACK_INPUT_ERROR;
    }
    StagedOutput output(outPath);
    // The header goes in last, once the digest of everything copied is known.
    const std::array<std::uint8_t, xq::kHeaderLength> placeholder{};
    if (!output.isOpen() || !output.append(placeholder)) {
        return TESSORK_PACK_OUTPUT_ERROR;
    }
    Md5 md5;
    if (const int copied = copyDigesting(*input, output, md5); copied != TESSORK_PACK_DONE) {
        return copied;
    }
    const xq::Seal seal = xq::sealDigestText(publishDigestText(md5.finish()));
    if (!output.overwriteAt(0, xq::kMagic) || !output.overwriteAt(xq::kMagic.size(), seal)) {
        return TESSORK_PACK_OUTPUT_ERROR;
    }
    // The input may be outPath itself, and Windows replaces no file that is
    // still open.
    input.reset();
    return output.commit() ? TESSORK_PACK_DONE : TESSORK_PACK_OUTPUT_ERROR;
}
