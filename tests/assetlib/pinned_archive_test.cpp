// An archive packed once from known files, kept here byte for byte: readers
// must still find those files in it, and packing the same files must still
// make the same bytes, so that no change to the format or to its tables goes
// unnoticed by the archives already out there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "in_scratch_dir.h"
#include "tessork.h"
#include "xq_archives.h"

namespace {

// tessork pack pinned.xq group tail mixed empty, of the files below.
const Bytes kPinnedArchive{
    0x58, 0x51, 0x7c, 0xec, 0x06, 0x32, 0xdf, 0x89, 0xd9, 0xce, 0xf6, 0x24, 0x88, 0x01, 0x83, 0x0e,
    0xd1, 0xe5, 0x43, 0x7d, 0x28, 0x7e, 0x02, 0xb4, 0x1e, 0x5c, 0x4b, 0x5e, 0xb0, 0x07, 0xfc, 0x4d,
    0xeb, 0x1a, 0x04, 0x67, 0x72, 0x6f, 0x75, 0x70, 0x7c, 0x08, 0x00, 0x00, 0x00, 0x74, 0x61, 0x69,
    0x6c, 0x7c, 0x03, 0x00, 0x00, 0x00, 0x6d, 0x69, 0x78, 0x65, 0x64, 0x7c, 0x15, 0x00, 0x00, 0x00,
    0x65, 0x6d, 0x70, 0x74, 0x79, 0x7c, 0x00, 0x00, 0x00, 0x00, 0x05, 0x00, 0x07, 0x02, 0x06, 0x01,
    0x03, 0x04, 0xa3, 0x12, 0xe2, 0xf5, 0xf0, 0xf7, 0xf2, 0xf6, 0xf1, 0xf3, 0xf4, 0xfd, 0xf8, 0x00,
    0xfa, 0xfe, 0xf9, 0xfb, 0xfc, 0x02, 0xa9, 0x50, 0xf7, 0x9e,
};

// The digest text of everything after the archive's header.
constexpr const char* kPinnedBodyDigest = "daef33b4cc77c8ab78cea1825bce9fd5";

// One group; a tail only; two groups and a tail, with bytes high and low;
// nothing.
const std::vector<Entry> kPinnedEntries{
    {"group", {0, 1, 2, 3, 4, 5, 6, 7}},
    {"tail", bytesOf("xq!")},
    {"mixed", {0xf0, 0xf1, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa,
               0xfb, 0xfc, 0xfd, 0xfe, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05}},
    {"empty", {}},
};

class PinnedArchive : public InScratchDir {};

TEST_F(PinnedArchive, HoldsTheFilesItWasPackedFrom) {
    writeFile("pinned.xq", kPinnedArchive);
    EXPECT_EQ(std::string(MDFileH("pinned.xq", 34)), kPinnedBodyDigest);
    expectEntriesIn("pinned.xq", kPinnedEntries);
}

TEST_F(PinnedArchive, IsWhatPackingItsFilesMakes) {
    std::string nameList;
    for (const Entry& entry : kPinnedEntries) {
        writeFile(entry.name, entry.bytes);
        nameList += (nameList.empty() ? "" : "|") + entry.name;
    }
    const auto count = static_cast<std::int32_t>(kPinnedEntries.size());
    ASSERT_EQ(PackFilesXQ("one.xq", nameList.c_str(), count), TESSORK_PACK_DONE);
    EXPECT_EQ(readFile("one.xq"), kPinnedArchive);
    packArchive(kPinnedEntries, "two.xq");
    EXPECT_EQ(readFile("two.xq"), kPinnedArchive);
}

}  // namespace
