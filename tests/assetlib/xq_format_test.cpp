/*
 * Checks how entry bytes are recoded into their stored form and back, then where a packed archive
 * puts its parts. The table tests work on buffers in memory and compare the library's recoding
 * with the tables, with pieces of itself and with fixed bytes. The layout tests pack real files
 * under relative names in a scratch directory, read the archive as raw bytes and walk through it
 * with a running offset.
 */
#include "assetlib/xq_format.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "in_scratch_dir.h"
#include "tessork.h"
#include "xq_archives.h"

namespace {

// N distinct images with N - 1 as the largest must be exactly 0 to N - 1. Distinctness alone is
// not enough for a short table: 0 to 6 and 9 are eight different values, but 9 is no position in a
// group of eight.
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
    // Testing one order of the two tables is enough, because both were just shown to be one to
    // one.
    for (unsigned byte = 0; byte < 256; ++byte) {
        EXPECT_EQ(xq::kRestoreCoding.tailMap[xq::kStoreCoding.tailMap[byte]], byte);
    }
    for (std::size_t p = 0; p < xq::kGroupLength; ++p) {
        EXPECT_EQ(xq::kStoreCoding.groupSource[xq::kRestoreCoding.groupSource[p]], p);
    }
}

TEST(XqTables, StoringMovesEveryGroupPositionAndChangesTailBytes) {
    for (std::size_t p = 0; p < xq::kGroupLength; ++p) {
        EXPECT_NE(xq::kStoreCoding.groupSource[p], p);
    }
    int unchangedTailBytes = 0;
    for (unsigned byte = 0; byte < 256; ++byte) {
        unchangedTailBytes += xq::kStoreCoding.tailMap[byte] == byte;
    }
    EXPECT_LT(unchangedTailBytes, 4);
}

TEST(XqTables, RecodingInPiecesEqualsRecodingWhole) {
    // 77 bytes make nine groups of 8 and a tail of 5. The pieces below hold 16, 40 and 21 bytes,
    // so both cuts, at 16 and 56, fall between groups. Each call passes its offset and the size of
    // the whole entry, and only the last piece reaches the tail, which starts at 72.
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
    Bytes entry(8 * 33 + 5);
    for (std::size_t i = 0; i < entry.size(); ++i) {
        // Neighbours within a group differ by 7, so its eight bytes are all different and a wrong
        // source position shows. The i / 8 term shifts each group further: byte 8 is 56 + 1 = 57.
        entry[i] = static_cast<std::uint8_t>(i * 7 + i / 8);
    }
    for (const xq::EntryCoding* coding : {&xq::kStoreCoding, &xq::kRestoreCoding}) {
        Bytes expected(entry.size());
        for (std::size_t i = 0; i < 8 * 33; ++i) {
            // i / 8 * 8 is the start of the group, so position 10 takes its byte from 8 +
            // groupSource[2].
            expected[i] = entry[i / 8 * 8 + coding->groupSource[i % 8]];
        }
        for (std::size_t i = 8 * 33; i < entry.size(); ++i) {
            expected[i] = coding->tailMap[entry[i]];
        }
        Bytes recoded = entry;
        xq::recodeEntryPiece(*coding, recoded, 0, recoded.size());
        EXPECT_EQ(recoded, expected);
    }
}

// The format must never change: these bytes pin the three tables. Entry "g"
// holds 0 to 7 (one group), entry "t" holds 0, 1, 2 (tail only).
TEST(XqTables, TheStoredFormIsFixed) {
    Bytes group{0, 1, 2, 3, 4, 5, 6, 7};
    xq::recodeEntryPiece(xq::kStoreCoding, group, 0, group.size());
    // The entry bytes equal their positions, so the stored group spells out groupSource itself;
    // likewise the tail below shows the first three values of tailMap.
    EXPECT_EQ(group, (Bytes{5, 0, 7, 2, 6, 1, 3, 4}));
    Bytes tail{0, 1, 2};
    xq::recodeEntryPiece(xq::kStoreCoding, tail, 0, tail.size());
    EXPECT_EQ(tail, (Bytes{91, 2, 169}));
    const xq::Seal seal = xq::sealDigestText("00000000000000000000000000000000");
    EXPECT_EQ(seal[0], static_cast<std::uint8_t>('0' + 0x18));
    // The sum wraps modulo 256: 48 + 229 = 277 is stored as 21.
    EXPECT_EQ(seal[31], static_cast<std::uint8_t>('0' + 0xe5));
}

class XqLayout : public InScratchDir {};

TEST_F(XqLayout, HeaderDirectoryAndDataSitWhereTheFormatPutsThem) {
    // The sizes 11, 0 and 18 cover one group with a tail of 3, an empty entry, and two groups with
    // a tail of 2.
    const std::vector<Entry> entries{
        {"first", bytesOf("abcdefghijk")}, {"s", {}}, {"third.bin", bytesOf("0123456789abcdefXY")}};
    packArchive(entries, "layout.xq");
    const Bytes archive = *readFile("layout.xq");

    EXPECT_EQ(Bytes(archive.begin(), archive.begin() + 2), bytesOf("XQ"));
    const std::string digest = MDFileH("layout.xq", 34);
    const xq::Seal seal = xq::sealDigestText(digest.c_str());
    EXPECT_TRUE(std::equal(seal.begin(), seal.end(), archive.begin() + 2));
    // The two magic bytes and 32 seal bytes fill 0 to 33, so the one-byte entry count is at 34 and
    // the directory starts at 35.
    EXPECT_EQ(archive[34], entries.size());

    std::size_t offset = 35;
    for (const Entry& entry : entries) {
        const Bytes record =
            directoryRecord(entry.name, static_cast<std::uint32_t>(entry.bytes.size()));
        EXPECT_EQ(Bytes(archive.begin() + offset, archive.begin() + offset + record.size()),
                  record);
        offset += record.size();
    }
    // Each record is five bytes longer than its name, which puts the end of the directory at 35 +
    // 10 + 6 + 14 = 65.
    EXPECT_EQ(offset, 35 + (5 + 5) + (1 + 5) + (9 + 5));
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.name);
        Bytes stored(archive.begin() + offset, archive.begin() + offset + entry.bytes.size());
        // Offset 0 is the start of this entry, not of the archive: groups are counted afresh for
        // each entry.
        xq::recodeEntryPiece(xq::kRestoreCoding, stored, 0, stored.size());
        EXPECT_EQ(stored, entry.bytes);
        offset += entry.bytes.size();
    }
    EXPECT_EQ(offset, archive.size());
}

TEST_F(XqLayout, AnEmptyFileSealsToTheSealOfTheEmptyDigest) {
    writeFile("empty", {});
    ASSERT_EQ(PackXQ("empty.xq", "empty"), TESSORK_PACK_DONE);
    const Bytes archive = *readFile("empty.xq");
    // An empty input adds nothing after the header, not even an entry count.
    ASSERT_EQ(archive.size(), 34u);
    const xq::Seal seal = xq::sealDigestText("d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_TRUE(std::equal(seal.begin(), seal.end(), archive.begin() + 2));
}

}  // namespace
