// The packing family: PackMOXI bundles loose files (entry count, directory,
// stored entries), PackXQ seals a file into an archive behind the magic and
// the sealed digest, and PackFilesXQ does both in one pass. The layout is
// described in xq_format.cpp. All write through a StagedOutput, so a failure
// never leaves a half-written outPath.
#include "tessork.h"

#include <array>
#include <cstdint>
#include <optional>

#include "assetlib/archive/bundle_writer.h"
#include "assetlib/archive/sealed_archive_writer.h"
#include "assetlib/digest/digest_text.h"
#include "assetlib/digest/md5.h"
#include "assetlib/files/read_only_file.h"
#include "assetlib/files/staged_output.h"

namespace {

// Appends the rest of input to output and digests what it appended, in one
// pass, so that the seal covers exactly the bytes written; an input that
// changes meanwhile is refused, as its bytes may be of two versions.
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
            return input.unchangedSinceOpen() ? TESSORK_PACK_DONE : TESSORK_PACK_INPUT_ERROR;
        }
    }
}

}  // namespace

int PackMOXI(const char* outPath, const char* nameList, std::int32_t count) {
    BundlePlan plan;
    if (const PackReport planned = planBundle(nameList, count, NameRule::AnyName, plan);
        planned.result != TESSORK_PACK_DONE) {
        return planned.result;
    }
    StagedOutput output(outPath);
    if (!output.isOpen()) {
        return TESSORK_PACK_OUTPUT_ERROR;
    }
    BundleSink sink(output, nullptr);
    if (const PackReport written = writeBundle(sink, plan); written.result != TESSORK_PACK_DONE) {
        return written.result;
    }
    return output.commit() ? TESSORK_PACK_DONE : TESSORK_PACK_OUTPUT_ERROR;
}

int PackXQ(const char* outPath, const char* inPath) {
    std::optional<ReadOnlyFile> input(std::in_place, inPath);
    if (!input->isOpen()) {
        return TESSORK_PACK_INPUT_ERROR;
    }
    StagedOutput output(outPath);
    if (!beginArchive(output)) {
        return TESSORK_PACK_OUTPUT_ERROR;
    }
    Md5 md5;
    if (const int copied = copyDigesting(*input, output, md5); copied != TESSORK_PACK_DONE) {
        return copied;
    }
    if (!writeHeader(output, publishDigestText(md5.finish()))) {
        return TESSORK_PACK_OUTPUT_ERROR;
    }
    // The input may be outPath itself, and Windows replaces no file that is
    // still open.
    input.reset();
    return output.commit() ? TESSORK_PACK_DONE : TESSORK_PACK_OUTPUT_ERROR;
}

int PackFilesXQ(const char* outPath, const char* nameList, std::int32_t count) {
    BundlePlan plan;
    if (const PackReport planned = planBundle(nameList, count, NameRule::Extractable, plan);
        planned.result != TESSORK_PACK_DONE) {
        return planned.result;
    }
    return writeSealedArchive(outPath, plan).result;
}
