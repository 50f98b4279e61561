// A packer whose input is rewritten in place while it reads it refuses the
// input, since the bytes it read may be of two versions, and leaves outPath
// as it was; left alone, the same input packs.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>

#include "in_place_rewriter.h"
#include "in_scratch_dir.h"
#include "tessork.h"
#include "xq_archives.h"

namespace {

// Long enough to read that the file system's clock moves meanwhile.
constexpr std::size_t kInputLength = std::size_t{32} << 20;

struct Packer {
    const char* name;
    std::function<int(const char* outPath)> pack;  // packs the file "input"
};

const Packer kPackers[] = {
    {"PackMOXI", [](const char* outPath) { return PackMOXI(outPath, "input", 1); }},
    {"PackXQ", [](const char* outPath) { return PackXQ(outPath, "input"); }},
    {"PackFilesXQ", [](const char* outPath) { return PackFilesXQ(outPath, "input", 1); }},
};

void PrintTo(const Packer& packer, std::ostream* out) {
    *out << packer.name;
}

class TornInput : public InScratchDir, public testing::WithParamInterface<Packer> {};

TEST_P(TornInput, AnInputRewrittenWhileItIsReadIsRefused) {
    writeFile("input", Bytes(kInputLength, 0x5a));
    writeFile("out", bytesOf("old"));
    {
        const InPlaceRewriter rewriter("input");
        EXPECT_EQ(GetParam().pack("out"), TESSORK_PACK_INPUT_ERROR);
    }
    EXPECT_EQ(readFile("out"), bytesOf("old"));
    EXPECT_EQ(filesIn("."), (std::vector<std::string>{"input", "out"}));
    EXPECT_EQ(GetParam().pack("out"), TESSORK_PACK_DONE);
}

INSTANTIATE_TEST_SUITE_P(EachPacker, TornInput, testing::ValuesIn(kPackers),
                         [](const testing::TestParamInfo<Packer>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
