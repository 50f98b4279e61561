/*
 * Reserves the header's space, streams the body behind it through a digesting sink, then fills in
 * the header, since the seal is known only once the last body byte is digested.
 */
#include "assetlib/archive/sealed_archive_writer.h"

#include <array>
#include <cerrno>

#include "assetlib/archive/bundle_writer.h"
#include "assetlib/archive/xq_format.h"
#include "assetlib/digest/digest_text.h"
#include "tessork.h"

bool beginArchive(StagedOutput& output) {
    const std::array<std::uint8_t, xq::kHeaderLength> placeholder{};
    return output.isOpen() && output.append(placeholder);
}

bool writeHeader(StagedOutput& output, const char* digestText) {
    const xq::Seal seal = xq::sealDigestText(digestText);
    return output.overwriteAt(0, xq::kMagic) && output.overwriteAt(xq::kMagic.size(), seal);
}

PackReport writeSealedArchive(const char* outPath, const BundlePlan& plan) {
    StagedOutput output(outPath);
    if (!beginArchive(output)) {
        return {TESSORK_PACK_OUTPUT_ERROR, 0, errno};
    }
    Md5 digest;
    BundleSink sink(output, &digest);
    if (const PackReport written = writeBundle(sink, plan); written.result != TESSORK_PACK_DONE) {
        return written;
    }
    // The order matters: commit comes last and is skipped when the header fails, so an archive
    // still holding its placeholder never replaces outPath.
    if (!writeHeader(output, formatDigestText(digest.finish()).data()) || !output.commit()) {
        return {TESSORK_PACK_OUTPUT_ERROR, 0, errno};
    }
    return {TESSORK_PACK_DONE};
}
