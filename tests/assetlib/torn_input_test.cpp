// A packer whose input is rewritten in place while it reads it refuses the
// input, since the bytes it read may be of two versions, and leaves outPath
// as it was; left alone, the same input packs.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>

#include "in_place_rewriter.h"
#include "in_scratch_dir.h"
#include "one_file_packers.h"
#include "tessork.h"
#include "xq_archives.h"

namespace {

// Long enough to read that a pack nearly always meets a rewrite.
constexpr std::size_t kInputLength = std::size_t{4} << 20;

// A pack that ran between two rewrites packs, as it should: the packs go on
// until one meets a rewrite, which they normally do at once.
constexpr auto kPackingDeadline = std::chrono::seconds(60);

class TornInput : public InScratchDir, public testing::WithParamInterface<OneFilePacker> {};

TEST_P(TornInput, AnInputRewrittenWhileItIsReadIsRefused) {
    writeFile("input", Bytes(kInputLength, 0x5a));
    {
        // Each rewrite grows the input, so that the packer must see it
        // whatever the resolution of the file system's clock.
        const InPlaceRewriter rewriter("input", InPlaceRewriter::Length::Grown);
        const auto deadline = std::chrono::steady_clock::now() + kPackingDeadline;
        int result = TESSORK_PACK_DONE;
        while (result == TESSORK_PACK_DONE && std::chrono::steady_clock::now() < deadline) {
            writeFile("out", bytesOf("old"));
            result = GetParam().pack("out", "input");
        }
        EXPECT_EQ(result, TESSORK_PACK_INPUT_ERROR);
    }
    EXPECT_EQ(readFile("out"), bytesOf("old"));
    EXPECT_EQ(filesIn("."), (std::vector<std::string>{"input", "out"}));
    EXPECT_EQ(GetParam().pack("out", "input"), TESSORK_PACK_DONE);
}

INSTANTIATE_TEST_SUITE_P(EachPacker, TornInput, testing::ValuesIn(oneFilePackers()), packerName);

}  // namespace
