/*
 * Holds the XQ format to fixed values, from its coding tables up to whole archives. The table
 * tests check that the store and restore codings are permutations that undo each other, that
 * recoding follows them whether done whole or in pieces, and that they equal copies written out
 * here. The layout tests then pack real files and walk the archive with a running offset, using
 * the recoding and sealing functions to work out what should stand there.
 */
#include "assetlib/archive/xq_format.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "in_scratch_dir.h"
#include "tessork.h"
#include "xq_archives.h"

namespace {

// N distinct values whose largest is N - 1 can only be 0 to N - 1, each once. A repeated value
// leaves the set smaller than N, and a value out of range raises the largest.
template <std::size_t N>
bool isOneToOne(const std::array<std::uint8_t, N>& mapping) {
    const std::set<std::uint8_t> images(mapping.begin(), mapping.end());
    return images.size() == N && *images.rbegin() == N - 1;
}

TEST(XqTables, BothDirectionsAreOneToOneAndUndoEachOther) {
    for (const xq::EntryCoding* coding : {&xq::kStoreCoding, &xq::kRestoreCoding}) {
        EXPECT_TRUE(isOneToOne(coding->groupSource));
        EXPECT_TRUE(isOneToOne(coding->tailMap));
    }
    for (unsigned byte = 0; byte < 256; ++byte) {
        // One order of the two maps is enough: both are one-to-one, so if restoring undoes
        // storing, storing undoes restoring. With the values pinned below, 0 is stored as 0x5b,
        // and 0x5b must be restored as 0.
        EXPECT_EQ(xq::kRestoreCoding.tailMap[xq::kStoreCoding.tailMap[byte]], byte);
    }
    for (std::size_t p = 0; p < xq::kGroupLength; ++p) {
        // Restored byte p is taken from stored position restore[p], which holds entry byte
        // store[restore[p]], so that must be p. For p = 0, restore gives 1 and store[1] is 0.
        EXPECT_EQ(xq::kStoreCoding.groupSource[xq::kRestoreCoding.groupSource[p]], p);
    }
}

TEST(XqTables, StoringMovesEveryGroupPositionAndChangesTailBytes) {
    for (std::size_t p = 0; p < xq::kGroupLength; ++p) {
        EXPECT_NE(xq::kStoreCoding.groupSource[p], p);
    }
    int unchangedTailBytes = 0;
    for (unsigned byte = 0; byte < 256; ++byte) {
        // The comparison adds 1 for each byte that maps to itself.
        unchangedTailBytes += xq::kStoreCoding.tailMap[byte] == byte;
    }
    EXPECT_LT(unchangedTailBytes, 4);
}

TEST(XqTables, RecodingInPiecesEqualsRecodingWhole) {
    // 77 bytes: nine groups of 8 and a tail of 5. The cuts below fall at 16 and 56, both multiples
    // of 8, so no group is split between pieces; the last piece holds two groups and the whole
    // tail.
    Bytes entry(8 * 9 + 5);
    std::iota(entry.begin(), entry.end(), 0);
    Bytes whole = entry;
    xq::recodeEntryPiece(xq::kStoreCoding, whole, 0, whole.size());
    Bytes pieces = entry;
    xq::recodeEntryPiece(xq::kStoreCoding, std::span(pieces).first(16), 0, pieces.size());
    xq::recodeEntryPiece(xq::kStoreCoding, std::span(pieces).subspan(16, 40), 16, pieces.size());
    xq::recodeEntryPiece(xq::kStoreCoding, std::span(pieces).subspan(56), 56, pieces.size());
    EXPECT_EQ(pieces, whole);
    xq::recodeEntryPiece(xq::kRestoreCoding, whole, 0, whole.size());
    EXPECT_EQ(whole, entry);
}

TEST(XqTables, EveryGroupAndTailByteIsRecodedAsTheTablesSay) {
    // 33 groups, an odd count, and a tail of 5; bytes that differ in every
    // position of every group.
    constexpr std::size_t kGroupsLength = xq::kGroupLength * 33;
    Bytes entry(kGroupsLength + 5);
    for (std::size_t i = 0; i < entry.size(); ++i) {
        // Neighbours within a group differ by 7, and the same position in the next group by 57 (8
        // * 7 + 1), so a byte taken from the wrong position or the wrong group shows up.
        entry[i] = static_cast<std::uint8_t>(i * 7 + i / 8);
    }
    for (const xq::EntryCoding* coding : {&xq::kStoreCoding, &xq::kRestoreCoding}) {
        Bytes expected(entry.size());
        for (std::size_t i = 0; i < kGroupsLength; ++i) {
            // i / 8 * 8 is the start of the group. When storing, i = 10 lies in the group at 8, at
            // position 2, whose source is 7, so entry[15] is expected.
            expected[i] = entry[i / 8 * 8 + coding->groupSource[i % 8]];
        }
        for (std::size_t i = kGroupsLength; i < entry.size(); ++i) {
            expected[i] = coding->tailMap[entry[i]];
        }
        // Recoding works in place, so each coding gets a fresh copy and entry stays as the
        // reference.
        Bytes recoded = entry;
        xq::recodeEntryPiece(*coding, recoded, 0, recoded.size());
        EXPECT_EQ(recoded, expected);
    }
}

// The three tables, written out whole: every archive ever packed depends on
// them, so a change to any value must fail here.
constexpr std::array<std::uint8_t, xq::kSealLength> kPinnedSealAddends{
    0x18, 0x8b, 0xa1, 0xcc, 0xac, 0x56, 0x77, 0x9a, 0x93, 0xc1, 0x51, 0xca, 0x20, 0xd6, 0x70, 0x83,
    0x0c, 0x45, 0xc5, 0x19, 0xa1, 0x83, 0xe6, 0x2a, 0x16, 0xfc, 0x4d, 0xa2, 0xc3, 0xe7, 0x87, 0xe5,
};

// Stored byte p of a group is entry byte kPinnedGroupPermutation[p].
constexpr xq::GroupSource kPinnedGroupPermutation{5, 0, 7, 2, 6, 1, 3, 4};

// A tail byte b is stored as kPinnedTailSubstitution[b].
constexpr std::array<std::uint8_t, 256> kPinnedTailSubstitution{
    0x5b, 0x02, 0xa9, 0x50, 0xf7, 0x9e, 0x45, 0xec, 0x93, 0x3a, 0xe1, 0x88, 0x2f, 0xd6, 0x7d, 0x24,
    0xcb, 0x72, 0x19, 0xc0, 0x67, 0x0e, 0xb5, 0x5c, 0x03, 0xaa, 0x51, 0xf8, 0x9f, 0x46, 0xed, 0x94,
    0x3b, 0xe2, 0x89, 0x30, 0xd7, 0x7e, 0x25, 0xcc, 0x73, 0x1a, 0xc1, 0x68, 0x0f, 0xb6, 0x5d, 0x04,
    0xab, 0x52, 0xf9, 0xa0, 0x47, 0xee, 0x95, 0x3c, 0xe3, 0x8a, 0x31, 0xd8, 0x7f, 0x26, 0xcd, 0x74,
    0x1b, 0xc2, 0x69, 0x10, 0xb7, 0x5e, 0x05, 0xac, 0x53, 0xfa, 0xa1, 0x48, 0xef, 0x96, 0x3d, 0xe4,
    0x8b, 0x32, 0xd9, 0x80, 0x27, 0xce, 0x75, 0x1c, 0xc3, 0x6a, 0x11, 0xb8, 0x5f, 0x06, 0xad, 0x54,
    0xfb, 0xa2, 0x49, 0xf0, 0x97, 0x3e, 0xe5, 0x8c, 0x33, 0xda, 0x81, 0x28, 0xcf, 0x76, 0x1d, 0xc4,
    0x6b, 0x12, 0xb9, 0x60, 0x07, 0xae, 0x55, 0xfc, 0xa3, 0x4a, 0xf1, 0x98, 0x3f, 0xe6, 0x8d, 0x34,
    0xdb, 0x82, 0x29, 0xd0, 0x77, 0x1e, 0xc5, 0x6c, 0x13, 0xba, 0x61, 0x08, 0xaf, 0x56, 0xfd, 0xa4,
    0x4b, 0xf2, 0x99, 0x40, 0xe7, 0x8e, 0x35, 0xdc, 0x83, 0x2a, 0xd1, 0x78, 0x1f, 0xc6, 0x6d, 0x14,
    0xbb, 0x62, 0x09, 0xb0, 0x57, 0xfe, 0xa5, 0x4c, 0xf3, 0x9a, 0x41, 0xe8, 0x8f, 0x36, 0xdd, 0x84,
    0x2b, 0xd2, 0x79, 0x20, 0xc7, 0x6e, 0x15, 0xbc, 0x63, 0x0a, 0xb1, 0x58, 0xff, 0xa6, 0x4d, 0xf4,
    0x9b, 0x42, 0xe9, 0x90, 0x37, 0xde, 0x85, 0x2c, 0xd3, 0x7a, 0x21, 0xc8, 0x6f, 0x16, 0xbd, 0x64,
    0x0b, 0xb2, 0x59, 0x00, 0xa7, 0x4e, 0xf5, 0x9c, 0x43, 0xea, 0x91, 0x38, 0xdf, 0x86, 0x2d, 0xd4,
    0x7b, 0x22, 0xc9, 0x70, 0x17, 0xbe, 0x65, 0x0c, 0xb3, 0x5a, 0x01, 0xa8, 0x4f, 0xf6, 0x9d, 0x44,
    0xeb, 0x92, 0x39, 0xe0, 0x87, 0x2e, 0xd5, 0x7c, 0x23, 0xca, 0x71, 0x18, 0xbf, 0x66, 0x0d, 0xb4,
};

// The tests above only compare the tables with each other or with the code that uses them, so a
// matching change to both directions would pass there. The restore tables need no copy here, as
// they must be the inverses of the pinned ones.
TEST(XqTables, AreTheFormatsOwnToTheLastValue) {
    // A text of 32 zero bytes seals to the addends themselves.
    const std::array<char, xq::kSealLength> zeros{};
    EXPECT_EQ(xq::sealDigestText(zeros.data()), kPinnedSealAddends);
    EXPECT_EQ(xq::kStoreCoding.groupSource, kPinnedGroupPermutation);
    EXPECT_EQ(xq::kStoreCoding.tailMap, kPinnedTailSubstitution);
}

class XqLayout : public InScratchDir {};

TEST_F(XqLayout, HeaderDirectoryAndDataSitWhereTheFormatPutsThem) {
    // The sizes cover the cases of the coding: 11 bytes are one group and a tail of 3, the second
    // entry is empty, and 18 bytes are two groups and a tail of 2.
    const std::vector<Entry> entries{
        {"first", bytesOf("abcdefghijk")}, {"s", {}}, {"third.bin", bytesOf("0123456789abcdefXY")}};
    packArchive(entries, "layout.xq");
    const Bytes archive = *readFile("layout.xq");

    EXPECT_EQ(Bytes(archive.begin(), archive.begin() + 2), bytesOf("XQ"));
    // 34 is the 2 bytes of "XQ" plus the 32 of the seal: the digest covers what follows, since a
    // seal cannot cover itself.
    const std::string digest = MDFileH("layout.xq", 34);
    const xq::Seal seal = xq::sealDigestText(digest.c_str());
    EXPECT_TRUE(std::equal(seal.begin(), seal.end(), archive.begin() + 2));
    EXPECT_EQ(archive[34], entries.size());

    // The directory follows the count byte at 34.
    std::size_t offset = 35;
    for (const Entry& entry : entries) {
        const Bytes record =
            directoryRecord(entry.name, static_cast<std::uint32_t>(entry.bytes.size()));
        EXPECT_EQ(Bytes(archive.begin() + offset, archive.begin() + offset + record.size()),
                  record);
        offset += record.size();
    }
    // Each record takes its name's length plus 5, so the data starts at 35 + 10 + 6 + 14 = 65.
    EXPECT_EQ(offset, 35 + (5 + 5) + (1 + 5) + (9 + 5));
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.name);
        Bytes stored(archive.begin() + offset, archive.begin() + offset + entry.bytes.size());
        // Position 0 is passed for each entry because groups count from the entry's own start, not
        // the archive's: the third entry starts at 65 + 11 = 76, which is no multiple of 8.
        xq::recodeEntryPiece(xq::kRestoreCoding, stored, 0, stored.size());
        EXPECT_EQ(stored, entry.bytes);
        offset += entry.bytes.size();
    }
    // Nothing may follow the last entry: 65 + 11 + 0 + 18 = 94 bytes in all.
    EXPECT_EQ(offset, archive.size());
}

TEST_F(XqLayout, AnEmptyFileSealsToTheSealOfTheEmptyDigest) {
    writeFile("empty", {});
    ASSERT_EQ(PackXQ("empty.xq", "empty"), TESSORK_PACK_DONE);
    const Bytes archive = *readFile("empty.xq");
    // With nothing to seal, only "XQ" and the seal remain, without even a count byte. The check
    // must stop the test on a shorter file, as the comparison below reads 32 bytes from position
    // 2.
    ASSERT_EQ(archive.size(), 34u);
    // This is the MD5 digest of no bytes, as text.
    const xq::Seal seal = xq::sealDigestText("d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_TRUE(std::equal(seal.begin(), seal.end(), archive.begin() + 2));
}

}  // namespace
