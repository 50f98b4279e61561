/*
 * Checks parseDirectory on hand-built bundles, each a count byte followed by one record per entry,
 * and findEntry on the largest of them. The bundle starts 34 bytes into the file, and the entries'
 * data follows it in record order.
 */
#include "assetlib/archive/archive_directory.h"

#include <gtest/gtest.h>

#include "bundle_builder.h"

namespace {

TEST(ArchiveDirectory, OffsetsFollowTheNamesAndSizes) {
    const Bytes bundle =
        concat({{3}, directoryRecord("ab", 5), directoryRecord("c", 0), directoryRecord("def", 9)});
    const auto directory = parseDirectory(bundle, 1000);
    ASSERT_TRUE(directory);
    ASSERT_EQ(directory->entryCount, 3);
    // 34 bytes, the count byte, then each name's length plus 5: d is 56. The empty entry "c" takes
    // no room, so it shares offset 61 with "def".
    const std::uint32_t d = 35 + (2 + 5) + (1 + 5) + (3 + 5);
    EXPECT_EQ(directory->entries[0].dataOffset, d);
    EXPECT_EQ(directory->entries[1].dataOffset, d + 5);
    EXPECT_EQ(directory->entries[2].dataOffset, d + 5);
    EXPECT_EQ(directory->entries[2].size, 9u);
    EXPECT_EQ(directory->entries[2].name(), "def");
}

TEST(ArchiveDirectory, EntriesMustEndWithinTheFile) {
    const Bytes bundle = concat({{1}, directoryRecord("a", 10)});
    // The offset is 41, so a file of 51 bytes just holds the entry and one of 50 does not.
    const std::uint64_t dataOffset = 34 + bundle.size();
    EXPECT_TRUE(parseDirectory(bundle, dataOffset + 10));
    EXPECT_FALSE(parseDirectory(bundle, dataOffset + 9));
}

TEST(ArchiveDirectory, OffsetsMustStayWithin32BitsWhateverTheFileLength) {
    // Data starts at 41, so this entry ends exactly at UINT32_MAX; one byte more no longer fits.
    const Bytes bundle = concat({{1}, directoryRecord("a", UINT32_MAX - 41)});
    const std::uint64_t hugeFile = std::uint64_t{1} << 40;
    EXPECT_TRUE(parseDirectory(bundle, hugeFile));
    const Bytes past = concat({{1}, directoryRecord("a", UINT32_MAX - 40)});
    EXPECT_FALSE(parseDirectory(past, hugeFile));
}

TEST(ArchiveDirectory, TheFullestDirectoryFitsItsBuffer) {
    Bytes bundle{255};
    for (int k = 0; k < 255; ++k) {
        std::string name(32, 'a');
        // The digits of k, lowest first, make each name unique; the last entry, 254, starts with
        // "452".
        name[0] = static_cast<char>('0' + k % 10);
        name[1] = static_cast<char>('0' + k / 10 % 10);
        name[2] = static_cast<char>('0' + k / 100);
        const Bytes record = directoryRecord(name, 0);
        bundle.insert(bundle.end(), record.begin(), record.end());
    }
    ASSERT_EQ(bundle.size(), xq::kMaxDirectoryLength);
    const auto directory = parseDirectory(bundle, 34 + bundle.size());
    ASSERT_TRUE(directory);
    EXPECT_NE(findEntry(*directory, "452" + std::string(29, 'a')), nullptr);
    // A mere prefix of a stored name must not match.
    EXPECT_EQ(findEntry(*directory, "452"), nullptr);
}

}  // namespace
