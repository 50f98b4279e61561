/*
 * Reads entries by archive path and name, and checks that sound archives give back what was packed
 * while damaged or malformed ones are refused as a whole. The archives come from the packers, from
 * packed files with bytes altered, and from bundles built by hand and then sealed, where the
 * directory check has to do the refusing. The tests rely on the layout: a 34-byte header, a count
 * byte, one record per entry (name, separator, four size bytes), then the data in the same order.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <utility>

#include "in_scratch_dir.h"
#include "tessork.h"
#include "xq_archives.h"

namespace {

class ArchiveRead : public InScratchDir {};

// The values wrap after 255: from a start of 252, seven bytes are 252 to 255 and then 0, 1, 2.
Bytes countingBytes(std::size_t length, std::uint8_t start = 0) {
    Bytes bytes(length);
    std::iota(bytes.begin(), bytes.end(), start);
    return bytes;
}

TEST_F(ArchiveRead, EntriesOfEverySmallSizeComeBackUnchanged) {
    // 0 to 17 covers no group, tails alone, whole groups and groups with
    // tails; 1023 to 1025 a long entry with every tail length nearby.
    std::vector<Entry> entries;
    for (std::size_t size = 0; size <= 17; ++size) {
        // Starting at the size gives neighbouring entries different contents, so a read that began
        // at a wrong offset would not pass by chance.
        entries.push_back(
            {"e" + std::to_string(size), countingBytes(size, static_cast<std::uint8_t>(size))});
    }
    for (std::size_t size = 1023; size <= 1025; ++size) {
        entries.push_back({"e" + std::to_string(size), countingBytes(size, 7)});
    }
    packArchive(entries, "sizes.xq");
    expectEntriesIn("sizes.xq", entries);
}

TEST_F(ArchiveRead, EveryByteValueComesBackInGroupsAndInTails) {
    std::vector<Entry> entries{{"groups", countingBytes(256)}};
    // Entries of 7 bytes are all tail: 37 of them carry every value.
    for (int start = 0; start < 256; start += 7) {
        entries.push_back(
            {"tail" + std::to_string(start), countingBytes(7, static_cast<std::uint8_t>(start))});
    }
    packArchive(entries, "values.xq");
    expectEntriesIn("values.xq", entries);
}

TEST_F(ArchiveRead, AnEmptyEntryGivesSizeZeroAndABlockToFree) {
    packArchive({{"empty", {}}}, "empty.xq");
    // The size begins at 99 so that the zero checked below must have been written by the call.
    Blob blob{nullptr, 99};
    ASSERT_EQ(ReadXQ("empty.xq", "empty", &blob), TESSORK_XQ_FOUND);
    EXPECT_EQ(blob.size, 0u);
    // Even without bytes the caller gets a block, so a found entry is released in the same way
    // whatever its size.
    EXPECT_NE(blob.data, nullptr);
    FreeXQ(&blob);
}

TEST_F(ArchiveRead, AnArchiveWithoutEntriesAnswersNoSuchEntry) {
    ASSERT_EQ(PackMOXI("none.moxi", "", 0), TESSORK_PACK_DONE);
    ASSERT_EQ(PackXQ("none.xq", "none.moxi"), TESSORK_PACK_DONE);
    // 34 bytes of header and the count byte, which is 0. This is the shortest valid archive.
    EXPECT_EQ(std::filesystem::file_size("none.xq"), 35u);
    for (const char* name : {"", "a", "none.moxi"}) {
        EXPECT_EQ(readEntry("none.xq", name).result, TESSORK_XQ_NO_SUCH_ENTRY) << name;
    }
}

TEST_F(ArchiveRead, NamesMatchOnlyByteForByte) {
    packArchive({{"Texture.jpg", bytesOf("first")}, {"sound", bytesOf("second")}}, "names.xq");
    EXPECT_EQ(readEntry("names.xq", "Texture.jpg").bytes, bytesOf("first"));
    // Near misses by case, by a prefix, by an added character and by a path that would lead to the
    // same file on disk. None of them may match, since names are compared as bytes and not as
    // paths.
    for (const char* miss :
         {"texture.jpg", "Texture.JPG", "Texture", "Texture.jpg ", "soun", "sounds", "./sound"}) {
        EXPECT_EQ(readEntry("names.xq", miss).result, TESSORK_XQ_NO_SUCH_ENTRY) << miss;
    }
}

TEST_F(ArchiveRead, TheFirstOfTwoEntriesWithOneNameWins) {
    writeFile("twin", bytesOf("packed first"));
    ASSERT_EQ(PackMOXI("first.moxi", "twin", 1), TESSORK_PACK_DONE);
    // The same file is rewritten between the two packs, which gives two entries of one name whose
    // contents differ, though both are 12 bytes long.
    writeFile("twin", bytesOf("then changed"));
    ASSERT_EQ(PackMOXI("second.moxi", "twin", 1), TESSORK_PACK_DONE);
    // Two bundles of one entry each, joined under one count of 2.
    Bytes first = *readFile("first.moxi");
    Bytes second = *readFile("second.moxi");
    // The size field has a fixed width, so the size passed here does not matter: 4 bytes of name
    // and 5 more make 9.
    const std::size_t recordLength = directoryRecord("twin", 0).size();
    Bytes joined{2};
    // Both records must come before both pieces of data, in the same order, because an entry's
    // offset is not stored: it follows from the sizes of the entries before it.
    joined.insert(joined.end(), first.begin() + 1, first.begin() + 1 + recordLength);
    joined.insert(joined.end(), second.begin() + 1, second.begin() + 1 + recordLength);
    joined.insert(joined.end(), first.begin() + 1 + recordLength, first.end());
    joined.insert(joined.end(), second.begin() + 1 + recordLength, second.end());
    sealBundle(joined, "joined.xq");
    EXPECT_EQ(readEntry("joined.xq", "twin").bytes, bytesOf("packed first"));
}

TEST_F(ArchiveRead, OutIsUntouchedUnlessTheEntryIsFound) {
    packArchive({{"a", bytesOf("a")}}, "one.xq");
    unsigned char sentinel = 0;
    // Two ways to fail: a sound archive without the entry, and no archive at all.
    for (const char* archive : {"one.xq", "missing.xq"}) {
        Blob blob{&sentinel, 1234};
        EXPECT_NE(ReadXQ(archive, "b", &blob), TESSORK_XQ_FOUND);
        EXPECT_EQ(blob.data, &sentinel);
        EXPECT_EQ(blob.size, 1234u);
    }
}

TEST_F(ArchiveRead, FilesThatAreNoArchiveAreInvalid) {
    writeFile("short.xq", bytesOf("XQ0123456789abcdef0123456789abcd"));  // 33 bytes
    // A sound archive but for its magic, "QX".
    packArchive({{"a", bytesOf("a")}}, "sound.xq");
    Bytes wrongMagic = *readFile("sound.xq");
    // Only the order of the two magic bytes changes; seal, directory and data stay as packed.
    std::swap(wrongMagic[0], wrongMagic[1]);
    writeFile("magic.xq", wrongMagic);
    std::filesystem::create_directory("folder.xq");
    for (const char* path : {"short.xq", "magic.xq", "folder.xq", "missing.xq"}) {
        EXPECT_EQ(readEntry(path, "a").result, TESSORK_XQ_INVALID) << path;
    }
    Blob blob{nullptr, 0};
    EXPECT_EQ(ReadXQ(nullptr, "a", &blob), TESSORK_XQ_INVALID);
    EXPECT_EQ(ReadXQ("short.xq", nullptr, &blob), TESSORK_XQ_INVALID);
    EXPECT_EQ(ReadXQ("short.xq", "a", nullptr), TESSORK_XQ_INVALID);
}

// The archive of SingleByteChanges: entries "alpha" (11 bytes) and "b" (8).
// Header 0-33, count 34, records 35-44 and 45-50, data 51-61 and 62-69.
struct ChangedByte {
    const char* what;
    std::size_t offset;
};

// The offsets touch each part of the layout at least once. The 11 bytes of "alpha" are a group at
// 51 to 58 and a tail at 59 to 61; the 8 bytes of "b" are one group.
constexpr ChangedByte kChangedBytes[] = {
    {"magic X", 0},         {"magic Q", 1},      {"first seal byte", 2},  {"middle seal byte", 17},
    {"last seal byte", 33}, {"entry count", 34}, {"first name byte", 35}, {"separator", 40},
    {"size byte", 41},      {"second name", 45}, {"high size byte", 50},  {"first data byte", 51},
    {"tail of alpha", 61},  {"group of b", 62},  {"last byte", 69},
};

TEST_F(ArchiveRead, ChangingAnySingleByteMakesTheWholeArchiveInvalid) {
    packArchive({{"alpha", bytesOf("hello world")}, {"b", bytesOf("12345678")}}, "good.xq");
    const Bytes good = *readFile("good.xq");
    // Guards the offsets in the table: 34 + 1 + 10 + 6 + 11 + 8 = 70. With another layout they
    // would point at other parts than their labels say.
    ASSERT_EQ(good.size(), 70u);
    ASSERT_EQ(readEntry("good.xq", "b").result, TESSORK_XQ_FOUND);
    for (const ChangedByte& change : kChangedBytes) {
        SCOPED_TRACE(change.what);
        // The lowest and the highest bit, each flipped in a fresh copy, so that exactly one byte
        // differs from the good archive.
        for (const int flip : {0x01, 0x80}) {
            Bytes changed = good;
            changed[change.offset] = static_cast<std::uint8_t>(changed[change.offset] ^ flip);
            writeFile("changed.xq", changed);
            EXPECT_EQ(readEntry("changed.xq", "alpha").result, TESSORK_XQ_INVALID);
            // Both entries are asked for because the seal covers the whole file: damage in the
            // data of "b" makes "alpha" unreadable too.
            EXPECT_EQ(readEntry("changed.xq", "b").result, TESSORK_XQ_INVALID);
        }
    }
}

TEST_F(ArchiveRead, CuttingOrExtendingTheFileMakesItInvalid) {
    packArchive({{"alpha", bytesOf("hello world")}}, "good.xq");
    Bytes shorter = *readFile("good.xq");
    shorter.pop_back();
    writeFile("shorter.xq", shorter);
    Bytes longer = *readFile("good.xq");
    // A zero byte at the end shows that trailing bytes are not ignored, however harmless their
    // value.
    longer.push_back(0);
    writeFile("longer.xq", longer);
    EXPECT_EQ(readEntry("shorter.xq", "alpha").result, TESSORK_XQ_INVALID);
    EXPECT_EQ(readEntry("longer.xq", "alpha").result, TESSORK_XQ_INVALID);
}

// Bundles that no packer writes, sealed with PackXQ so that they pass the
// seal: the directory itself must not fit the file.
struct HostileBundle {
    const char* what;
    Bytes bundle;
};

// Each bundle breaks one rule of the directory. A size of 5 with 4 bytes left runs past the end,
// as do sizes 2 and 3 together; a size of 2 with 3 bytes left leaves one over, and the data must
// fill the file exactly. Two sizes of 0x80000000 add up to 0 in 32 bits, which would match the
// missing data perfectly, so the sum needs a wider type.
std::vector<HostileBundle> hostileBundles() {
    // The longest name allowed; adding "x" makes it one byte too long.
    const std::string name32(32, 'n');
    return {
        {"no count byte", {}},
        {"a count with no records", {3}},
        {"a count past the records", concat({{2}, directoryRecord("a", 0)})},
        {"no separator within 33 bytes", concat({{1}, bytesOf(name32 + "x"), Bytes(40, 0)})},
        {"a name of 33 bytes", concat({{1}, directoryRecord(name32 + "x", 0)})},
        {"an empty name", concat({{1}, directoryRecord("", 0)})},
        {"a zero byte in a name",
         concat({{1}, bytesOf(std::string("a\0b", 3)), directoryRecord("", 0)})},
        {"a size cut short", concat({{1}, bytesOf("a|"), {0, 0}})},
        {"a size past the end", concat({{1}, directoryRecord("a", 5), bytesOf("abcd")})},
        {"the largest size", concat({{1}, directoryRecord("a", UINT32_MAX), bytesOf("abcd")})},
        {"sizes that overflow 32 bits together",
         concat({{2}, directoryRecord("a", 0x80000000u), directoryRecord("b", 0x80000000u)})},
        {"a second entry past the end",
         concat({{2}, directoryRecord("a", 2), directoryRecord("b", 3), bytesOf("abcd")})},
        {"bytes after the last entry", concat({{1}, directoryRecord("a", 2), bytesOf("abc")})},
    };
}

TEST_F(ArchiveRead, HostileDirectoriesMakeTheArchiveInvalid) {
    for (const HostileBundle& hostile : hostileBundles()) {
        SCOPED_TRACE(hostile.what);
        sealBundle(hostile.bundle, "hostile.xq");
        // Some bundles hold a well-formed entry "a" before the fault. It must be refused as well,
        // so the directory has to be checked to its end before any name is answered.
        for (const char* name : {"a", "b", "n"}) {
            EXPECT_EQ(readEntry("hostile.xq", name).result, TESSORK_XQ_INVALID);
        }
        EXPECT_EQ(OpenXQ("hostile.xq"), nullptr);
    }
}

TEST_F(ArchiveRead, AFileLongerThanItsDirectorySaysIsRefusedBeforeItIsDigested) {
    // "XQ", a seal of zeros, then zeros only: a count of 0 entries, so the
    // directory gives the archive 35 bytes. At 35 bytes the file is digested
    // (and refused by its seal); at 6 GiB it is refused before.
    writeFile("known", bytesOf("known"));
    for (const std::uint64_t length : {std::uint64_t{35}, std::uint64_t{6} << 30}) {
        SCOPED_TRACE(length);
        writeFile("sparse.xq", bytesOf("XQ"));
        // Growing the file fills it with zeros, which supplies the seal and the count, and at 6
        // GiB without writing the data out.
        std::filesystem::resize_file("sparse.xq", length);
        // Each round puts a known digest into the shared text first. The copy below is needed
        // because text points at storage that ReadXQ may rewrite.
        const char* text = MDFile("known");
        const std::string before = text;
        EXPECT_EQ(readEntry("sparse.xq", "a").result, TESSORK_XQ_INVALID);
        // ReadXQ publishes the digest of every archive it digests.
        EXPECT_EQ(std::string(text) == before, length != 35);
    }
}

TEST_F(ArchiveRead, ANameOfThirtyTwoBytesIsTheLongestAccepted) {
    const std::string name32(32, 'n');
    sealBundle(concat({{1}, directoryRecord(name32, 3), bytesOf("xyz")}), "long.xq");
    // Only the result is checked: the three data bytes were put in as they are, not scrambled as a
    // packer would store them, so they need not come out as "xyz".
    EXPECT_EQ(readEntry("long.xq", name32).result, TESSORK_XQ_FOUND);
}

// The counterpart of the hostile sizes 2 and 3: here 2 and 2 use up the four bytes, and an end
// equal to the file's length must not be taken for one past it.
TEST_F(ArchiveRead, AnEntryMayEndExactlyAtTheEndOfTheFile) {
    sealBundle(concat({{2}, directoryRecord("a", 2), directoryRecord("b", 2), bytesOf("abcd")}),
               "exact.xq");
    EXPECT_EQ(readEntry("exact.xq", "b").result, TESSORK_XQ_FOUND);
}

}  // namespace
