/*
 * Runs the packers on files in a scratch directory and checks the bytes written, the result codes
 * and what is left on disk. PackMOXI joins the listed files behind a count and a directory, PackXQ
 * puts a header of magic and seal before any file, and PackFilesXQ does the work of both in one
 * call. A pack that fails has to leave outPath as it was and no stray file beside it, so tests
 * fill outPath beforehand and list the directory afterwards. Some archives are also read back by
 * entry name to show that the packed result is usable.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "in_scratch_dir.h"
#include "tessork.h"
#include "xq_archives.h"

namespace {

class Packers : public InScratchDir {
  protected:
    // An outPath that already holds something, to show it is left alone.
    void writeOldOutput(const std::string& path) { writeFile(path, oldOutput); }
    void expectOldOutput(const std::string& path) { EXPECT_EQ(readFile(path), oldOutput); }

    const Bytes oldOutput = bytesOf("old contents");
};

// Creates a file of length bytes without writing them (a hole).
void createSparseFile(const std::string& path, std::uint64_t length) {
    writeFile(path, {});
    std::filesystem::resize_file(path, length);
}

TEST_F(Packers, PackMOXIWritesCountDirectoryAndStoredData) {
    writeFile("a", bytesOf("abc"));
    writeFile("bb", bytesOf("0123456789"));
    ASSERT_EQ(PackMOXI("out.moxi", "a|bb", 2), TESSORK_PACK_DONE);
    const Bytes bundle = *readFile("out.moxi");
    // One count byte, a record of 6 for "a" and of 7 for "bb" (the name plus 5 bytes), then 3 and
    // 10 bytes of data: 27 in all.
    ASSERT_EQ(bundle.size(), 1 + 6 + 7 + 3 + 10u);
    EXPECT_EQ(bundle[0], 2);
    EXPECT_EQ(Bytes(bundle.begin() + 1, bundle.begin() + 7), directoryRecord("a", 3));
    EXPECT_EQ(Bytes(bundle.begin() + 7, bundle.begin() + 14), directoryRecord("bb", 10));
    // The stored data is scrambled, not a plain copy.
    EXPECT_NE(Bytes(bundle.begin() + 14, bundle.begin() + 17), bytesOf("abc"));
    // The exact listing also shows that no temporary file stays behind.
    EXPECT_EQ(filesIn("."), (std::vector<std::string>{"a", "bb", "out.moxi"}));
}

TEST_F(Packers, StoredLengthsFollowTheInputSizes) {
    // 7, 8 and 9 lie around the group length of 8, where padding would show. An input of 9 bytes
    // gives 1 + 7 + 9 = 17, the 7 being the record of "in".
    for (const std::size_t size : {0u, 1u, 7u, 8u, 9u, 4096u}) {
        SCOPED_TRACE(size);
        writeFile("in", Bytes(size, 0x5a));
        ASSERT_EQ(PackMOXI("out.moxi", "in", 1), TESSORK_PACK_DONE);
        EXPECT_EQ(std::filesystem::file_size("out.moxi"), 1 + 7 + size);
    }
}

TEST_F(Packers, AnEmptyListWithCountZeroIsAOneByteBundle) {
    ASSERT_EQ(PackMOXI("out.moxi", "", 0), TESSORK_PACK_DONE);
    // A vector of one zero byte, which is the count, and not an empty vector.
    EXPECT_EQ(readFile("out.moxi"), Bytes{0});
    // With a count of 0 no name is needed, so a null list is accepted too.
    ASSERT_EQ(PackMOXI("null.moxi", nullptr, 0), TESSORK_PACK_DONE);
    EXPECT_EQ(readFile("null.moxi"), Bytes{0});
}

TEST_F(Packers, OnlyTheFirstCountNamesArePacked) {
    writeFile("a", bytesOf("1"));
    writeFile("b", bytesOf("2"));
    // No file called "never" exists, so the pack would fail if the packer looked at names beyond
    // the count.
    ASSERT_EQ(PackMOXI("out.moxi", "a|b|never", 2), TESSORK_PACK_DONE);
    ASSERT_EQ(PackXQ("out.xq", "out.moxi"), TESSORK_PACK_DONE);
    EXPECT_EQ(readEntry("out.xq", "b").bytes, bytesOf("2"));
    EXPECT_EQ(readEntry("out.xq", "never").result, TESSORK_XQ_NO_SUCH_ENTRY);
}

// The count is stored in a single byte, which makes 255 its highest value; 256 is refused among
// the failed packs below.
TEST_F(Packers, TwoHundredFiftyFiveFilesAreTheMost) {
    std::string nameList;
    for (int k = 0; k < 255; ++k) {
        const std::string name = "f" + std::to_string(k);
        writeFile(name, bytesOf(name));
        nameList += (k == 0 ? "" : "|") + name;
    }
    ASSERT_EQ(PackMOXI("out.moxi", nameList.c_str(), 255), TESSORK_PACK_DONE);
    ASSERT_EQ(PackXQ("out.xq", "out.moxi"), TESSORK_PACK_DONE);
    // The last entry is the one to read, because its place follows from the sizes of all 254
    // before it.
    EXPECT_EQ(readEntry("out.xq", "f254").bytes, bytesOf("f254"));
}

struct FailedPack {
    const char* what;
    const char* nameList;
    std::int32_t count;
    int result;
};

// In the rows with several names the good ones come first, so the packer meets the fault after it
// has accepted something. No file has the 33-byte name, yet the answer is that it does not fit and
// not that the input is missing: the length is judged before the file is looked for.
constexpr FailedPack kFailedPacks[] = {
    {"count 256", "a", 256, TESSORK_PACK_COUNT_OUT_OF_RANGE},
    {"a negative count", "a", -1, TESSORK_PACK_COUNT_OUT_OF_RANGE},
    {"the lowest count", "a", INT32_MIN, TESSORK_PACK_COUNT_OUT_OF_RANGE},
    {"a missing name after the list", "a|b", 3, TESSORK_PACK_INPUT_ERROR},
    {"a missing last input", "a|b|missing", 3, TESSORK_PACK_INPUT_ERROR},
    {"a folder as input", "a|folder", 2, TESSORK_PACK_INPUT_ERROR},
    {"a name of 33 bytes", "a|nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn", 2, TESSORK_PACK_DOES_NOT_FIT},
};

// The two packers that take a name list, with the outPath each writes.
struct ListPacker {
    int (*pack)(const char* outPath, const char* nameList, std::int32_t count);
    const char* outPath;
};

TEST_F(Packers, AFailureOfAListPackerLeavesOutPathAsItWas) {
    writeFile("a", bytesOf("a"));
    writeFile("b", bytesOf("b"));
    std::filesystem::create_directory("folder");
    for (const ListPacker packer : {ListPacker{PackMOXI, "out.moxi"}, {PackFilesXQ, "out.xq"}}) {
        for (const FailedPack& failed : kFailedPacks) {
            SCOPED_TRACE(std::string(packer.outPath) + ", " + failed.what);
            writeOldOutput(packer.outPath);
            EXPECT_EQ(packer.pack(packer.outPath, failed.nameList, failed.count), failed.result);
            expectOldOutput(packer.outPath);
            // The same failure with a path that does not exist yet: the listing below must show
            // neither "new" nor a temporary file.
            EXPECT_EQ(packer.pack("new", failed.nameList, failed.count), failed.result);
            EXPECT_EQ(filesIn("."), (std::vector<std::string>{"a", "b", "folder", packer.outPath}));
            // Without this, the output of the first packer would still be listed when the second
            // one is tested.
            std::filesystem::remove(packer.outPath);
        }
    }
}

// The field result is what PackFilesXQ must answer. PackMOXI gets the same list and is expected to
// succeed unless a row says otherwise.
struct RefusedNames {
    const char* what;
    std::string nameList;
    std::int32_t count;
    int result;
    int resultOfPackMOXI = TESSORK_PACK_DONE;
};

// PackFilesXQ makes archives to be unpacked: it refuses the names that an
// extracting reader refuses to write, and a name given again, whose entry no
// reader would find. PackMOXI keeps every name as it is given.
TEST_F(Packers, PackFilesXQRefusesNamesThatCannotBeExtractedAndPackMOXIDoesNot) {
    std::filesystem::create_directory("sub");
    writeFile("a", bytesOf("a"));
    writeFile("sub/b", bytesOf("b"));
    // The file that "sub/c\\d" names: on Windows the backslash separates
    // folders.
#if defined(_WIN32)
    std::filesystem::create_directories("sub/c");
    writeFile("sub/c/d", bytesOf("c"));
#else
    writeFile("sub/c\\d", bytesOf("c"));
#endif
    // Apart from "/a", each list names files that exist under the scratch directory: "sub/../a"
    // and "./a" both lead to "a", and "sub//b" to "sub/b". A refusal is therefore due to the name
    // itself and not to a missing input.
    const RefusedNames kRefused[] = {
        {"a name twice", "a|a", 2, TESSORK_PACK_DUPLICATE_NAME},
        {"a name again later", "a|sub/b|a", 3, TESSORK_PACK_DUPLICATE_NAME},
        // Refused before it is looked for, where PackMOXI looks for it.
        {"an absolute name", "/a", 1, TESSORK_PACK_UNSAFE_NAME, TESSORK_PACK_INPUT_ERROR},
        {"a '..' component", "sub/../a", 1, TESSORK_PACK_UNSAFE_NAME},
        {"a '.' component", "a|./a", 2, TESSORK_PACK_UNSAFE_NAME},
        {"an empty component", "sub//b", 1, TESSORK_PACK_UNSAFE_NAME},
        {"a backslash", "sub/c\\d", 1, TESSORK_PACK_UNSAFE_NAME},
    };
    for (const RefusedNames& refused : kRefused) {
        SCOPED_TRACE(refused.what);
        writeOldOutput("out.xq");
        EXPECT_EQ(PackFilesXQ("out.xq", refused.nameList.c_str(), refused.count), refused.result);
        expectOldOutput("out.xq");
        EXPECT_EQ(PackFilesXQ("new.xq", refused.nameList.c_str(), refused.count), refused.result);
        EXPECT_EQ(filesIn("."), (std::vector<std::string>{"a", "out.xq", "sub"}));
        // PackMOXI runs after the listing and its output is removed again, so that the next round
        // finds the same three names.
        EXPECT_EQ(PackMOXI("out.moxi", refused.nameList.c_str(), refused.count),
                  refused.resultOfPackMOXI);
        std::filesystem::remove("out.moxi");
    }
}

TEST_F(Packers, PackFilesXQWritesWhatPackMOXIAndPackXQWriteTogether) {
    writeFile("tail", bytesOf("1234567"));
    // 4099 bytes are 512 groups of 8 and a tail of 3, while the 7 bytes of "tail" form no group at
    // all.
    writeFile("groups", Bytes(4099, 0xc3));
    writeFile("empty", {});
    // The number is the count passed on, which may be lower than the names listed: the last row
    // packs two of its three.
    const std::pair<const char*, std::int32_t> kLists[] = {
        {"", 0}, {"tail", 1}, {"tail|groups|empty", 3}, {"groups|tail|never", 2}};
    for (const auto& [nameList, used] : kLists) {
        SCOPED_TRACE(nameList);
        writeOldOutput("one.xq");
        ASSERT_EQ(PackFilesXQ("one.xq", nameList, used), TESSORK_PACK_DONE);
        ASSERT_EQ(PackMOXI("two.moxi", nameList, used), TESSORK_PACK_DONE);
        ASSERT_EQ(PackXQ("two.xq", "two.moxi"), TESSORK_PACK_DONE);
        EXPECT_EQ(readFile("one.xq"), readFile("two.xq"));
    }
    // The one-step packer must not leave an intermediate bundle; "two.moxi" comes from the
    // two-step path.
    EXPECT_EQ(filesIn("."), (std::vector<std::string>{"empty", "groups", "one.xq", "tail",
                                                      "two.moxi", "two.xq"}));
}

// Sizes are stored in 32 bits, at most 4294967295. "huge" is one byte more than that; each "half"
// fits by itself, but 2147483648 twice gives 4294967296 again. The files are holes, so the test
// needs hardly any disk space.
TEST_F(Packers, InputsOfFourGibibytesOrOffsetsPast32BitsDoNotFit) {
    createSparseFile("huge", std::uint64_t{1} << 32);
    createSparseFile("half", std::uint64_t{1} << 31);
    writeOldOutput("out.moxi");
    EXPECT_EQ(PackMOXI("out.moxi", "huge", 1), TESSORK_PACK_DOES_NOT_FIT);
    EXPECT_EQ(PackMOXI("out.moxi", "half|half", 2), TESSORK_PACK_DOES_NOT_FIT);
    expectOldOutput("out.moxi");
    EXPECT_EQ(filesIn("."), (std::vector<std::string>{"half", "huge", "out.moxi"}));
}

TEST_F(Packers, AnOutputThatCannotBeCreatedIsReportedAndLeavesNothing) {
    writeFile("a", bytesOf("a"));
    std::filesystem::create_directory("taken");
    // The first path lacks its parent folder, the second is itself a folder and cannot be replaced
    // by a file.
    for (const char* outPath : {"no/such/folder/out", "taken"}) {
        SCOPED_TRACE(outPath);
        EXPECT_EQ(PackMOXI(outPath, "a", 1), TESSORK_PACK_OUTPUT_ERROR);
        EXPECT_EQ(PackXQ(outPath, "a"), TESSORK_PACK_OUTPUT_ERROR);
    }
    EXPECT_EQ(PackMOXI(nullptr, "a", 1), TESSORK_PACK_OUTPUT_ERROR);
    EXPECT_EQ(PackXQ(nullptr, "a"), TESSORK_PACK_OUTPUT_ERROR);
    // Shows that no temporary file was left inside the folder that was given as outPath.
    EXPECT_TRUE(std::filesystem::is_empty("taken"));
    EXPECT_EQ(filesIn("."), (std::vector<std::string>{"a", "taken"}));
}

TEST_F(Packers, PackMOXIReplacesAnExistingOutput) {
    writeFile("a", bytesOf("a"));
    writeOldOutput("out.moxi");
    ASSERT_EQ(PackMOXI("out.moxi", "a", 1), TESSORK_PACK_DONE);
    // The new bundle has 8 bytes and the old contents had 12, so writing over the front of the old
    // file without shortening it would be caught.
    EXPECT_EQ(std::filesystem::file_size("out.moxi"), 1 + 6 + 1u);
}

TEST_F(Packers, PackXQPutsMagicAndSealBeforeTheUnchangedInput) {
    // Deliberately no bundle: PackXQ does not check what it seals. Whether the directory makes
    // sense is decided when the archive is read.
    const Bytes input = bytesOf("any file at all");
    writeFile("in", input);
    writeOldOutput("out.xq");
    ASSERT_EQ(PackXQ("out.xq", "in"), TESSORK_PACK_DONE);
    const Bytes archive = *readFile("out.xq");
    ASSERT_EQ(archive.size(), input.size() + 34);
    EXPECT_EQ(Bytes(archive.begin(), archive.begin() + 2), bytesOf("XQ"));
    // The header is 2 bytes of magic and 32 of seal, so the input begins at offset 34.
    EXPECT_EQ(Bytes(archive.begin() + 34, archive.end()), input);
    EXPECT_EQ(filesIn("."), (std::vector<std::string>{"in", "out.xq"}));
}

TEST_F(Packers, TheSealDependsOnEveryByteOfTheInput) {
    writeFile("one", bytesOf("sealed body"));
    // Differs from the other input in its last byte alone, the one that a digest stopping too
    // early would miss.
    writeFile("other", bytesOf("sealed bodz"));
    ASSERT_EQ(PackXQ("one.xq", "one"), TESSORK_PACK_DONE);
    ASSERT_EQ(PackXQ("other.xq", "other"), TESSORK_PACK_DONE);
    const Bytes one = *readFile("one.xq");
    const Bytes other = *readFile("other.xq");
    EXPECT_NE(Bytes(one.begin() + 2, one.begin() + 34),
              Bytes(other.begin() + 2, other.begin() + 34));
}

TEST_F(Packers, PackXQOfAnEmptyFileWritesOnlyTheHeader) {
    writeFile("empty", {});
    ASSERT_EQ(PackXQ("out.xq", "empty"), TESSORK_PACK_DONE);
    // Such a file has a valid seal but lacks even the count byte, and the reader refuses it.
    EXPECT_EQ(std::filesystem::file_size("out.xq"), 34u);
}

TEST_F(Packers, PackXQOfAnInputThatCannotBeReadLeavesOutPathAsItWas) {
    std::filesystem::create_directory("folder");
    for (const char* inPath : {"missing", "folder"}) {
        SCOPED_TRACE(inPath);
        writeOldOutput("out.xq");
        EXPECT_EQ(PackXQ("out.xq", inPath), TESSORK_PACK_INPUT_ERROR);
        expectOldOutput("out.xq");
        EXPECT_EQ(PackXQ("new.xq", inPath), TESSORK_PACK_INPUT_ERROR);
        EXPECT_EQ(filesIn("."), (std::vector<std::string>{"folder", "out.xq"}));
    }
    EXPECT_EQ(PackXQ("out.xq", nullptr), TESSORK_PACK_INPUT_ERROR);
}

// With one path for both, the input has to be read to its end before the path is replaced;
// emptying the output first would seal nothing. Reading the entry back shows that the data came
// through.
TEST_F(Packers, PackXQMaySealAFileOverItself) {
    writeFile("a", bytesOf("abc"));
    ASSERT_EQ(PackMOXI("data", "a", 1), TESSORK_PACK_DONE);
    ASSERT_EQ(PackXQ("data", "data"), TESSORK_PACK_DONE);
    EXPECT_EQ(readEntry("data", "a").bytes, bytesOf("abc"));
}

}  // namespace
