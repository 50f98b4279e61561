// A packer whose input is rewritten in place while it reads it refuses the
// input, since the bytes it read may be of two versions, and leaves outPath
// as it was; left alone, the same input packs.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "in_place_rewriter.h"
#include "in_scratch_dir.h"
#include "one_file_packers.h"
#include "tessork.h"
#include "xq_archives.h"

namespace {

// Long enough to read that the file system's clock moves meanwhile.
constexpr std::size_t kInputLength = std::size_t{32} << 20;

class TornInput : public InScratchDir, public testing::WithParamInterface<OneFilePacker> {};

TEST_P(TornInput, AnInputRewrittenWhileItIsReadIsRefused) {
    writeFile("input", Bytes(kInputLength, 0x5a));
    writeFile("out", bytesOf("old"));
    {
        const InPlaceRewriter rewriter("input");
        EXPECT_EQ(GetParam().pack("out", "input"), TESSORK_PACK_INPUT_ERROR);
    }
    EXPECT_EQ(readFile("out"), bytesOf("old"));
    EXPECT_EQ(filesIn("."), (std::vector<std::string>{"input", "out"}));
    EXPECT_EQ(GetParam().pack("out", "input"), TESSORK_PACK_DONE);
}

INSTANTIATE_TEST_SUITE_P(EachPacker, TornInput, testing::ValuesIn(oneFilePackers()),
                         packerName);

}  // namespace
