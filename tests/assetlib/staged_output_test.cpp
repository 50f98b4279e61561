// StagedOutput on every system: the names its temporary files take, and a
// file written and committed in place of another, under a path of any
// characters the system can name.
#include "assetlib/files/staged_output.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "assetlib/files/temporary_name.h"
#include "in_scratch_dir.h"

namespace {

// Each name below is made for this process id, and the prefixes the tests expect spell it out as
// 4321, so the two change together.
constexpr long kProcess = 4321;

// The number after the process id of a temporary name.
std::string numberOf(const std::string& name) {
    // The last dash is the one to cut at, as another stands before the process id:
    // out.tessork-4321-77 gives 77.
    return name.substr(name.rfind('-') + 1);
}

TEST(TemporaryNames, EachNameIsFreshAndNoneFollowsFromTheOneBefore) {
    std::set<std::string> names;
    std::string previous;
    int successors = 0;
    for (int i = 0; i < 1000; ++i) {
        char name[64];
        ASSERT_TRUE(nextTemporaryName(name, "out", kProcess));
        EXPECT_EQ(processOfTemporaryName(name), kProcess) << name;
        EXPECT_EQ(std::string(name).rfind("out.tessork-4321-", 0), 0u) << name;
        names.insert(name);
        // The first round has no name before it, and stoull throws on empty text.
        if (!previous.empty() &&
            std::stoull(numberOf(name)) == std::stoull(numberOf(previous)) + 1) {
            ++successors;
        }
        previous = name;
    }
    // The set drops repeats, so 1000 names in it means that no two rounds made the same one.
    EXPECT_EQ(names.size(), 1000u);
    EXPECT_EQ(successors, 0) << "the names count up: the next one can be planted";
}

TEST(TemporaryNames, TheWideFormsAgreeWithTheNarrowOnes) {
    wchar_t name[64];
    ASSERT_TRUE(nextTemporaryName(name, L"\u8bb0\u5f55", kProcess));
    EXPECT_EQ(std::wstring(name).rfind(L"\u8bb0\u5f55.tessork-4321-", 0), 0u);
    EXPECT_EQ(processOfTemporaryName(name), kProcess);
    // Each of these must give 0, which stands for no process: no number after the last dash, a
    // letter after the digits, and a process id too large for 32 bits.
    for (const wchar_t* other :
         {L"x.tessork-12-", L"x.tessork-12-3a", L"x.tessork-99999999999-1"}) {
        EXPECT_EQ(processOfTemporaryName(other), 0);
    }
    // The twelve characters of out.tessork- fill this buffer, leaving no room for the process id,
    // the number or the terminator.
    char small[12];
    EXPECT_FALSE(nextTemporaryName(small, "out", kProcess));
}

using StagedOutputTest = InScratchDir;

TEST_F(StagedOutputTest, ACommitReplacesTheDestinationAndLeavesNoOtherFile) {
    writeFile("out", bytesOf("old contents, longer than the new"));
    {
        StagedOutput output("out");
        ASSERT_TRUE(output.isOpen()) << output.systemError();
        ASSERT_TRUE(output.append(bytesOf("new")));
        // Until the commit, a reader of the destination still gets the whole old file.
        EXPECT_EQ(readFile("out"), bytesOf("old contents, longer than the new"));
        ASSERT_TRUE(output.commit());
        EXPECT_EQ(output.systemError(), 0);
    }
    EXPECT_EQ(readFile("out"), bytesOf("new"));
    // Looked at once the output is destroyed, so a temporary file left by the commit or by the
    // destructor would be listed here.
    EXPECT_EQ(filesIn("."), std::vector<std::string>{"out"});
}

TEST_F(StagedOutputTest, AnOutputNeverCommittedLeavesTheDestinationAsItWas) {
    writeFile("out", bytesOf("old"));
    {
        // Leaving this block destroys the output with its bytes appended but not committed, which
        // must discard them and their temporary file.
        StagedOutput output("out");
        ASSERT_TRUE(output.append(bytesOf("new")));
    }
    EXPECT_EQ(readFile("out"), bytesOf("old"));
    EXPECT_EQ(filesIn("."), std::vector<std::string>{"out"});
}

// The records and settings of a player whose name the ANSI code page of
// Windows cannot spell still live in a folder of that name.
TEST_F(StagedOutputTest, AFolderOfAnyNameTakesTheFile) {
    const std::filesystem::path folder = scratch() / u8"\u73a9\u5bb6";
    std::filesystem::create_directory(folder);
    const std::filesystem::path file = folder / "records.tsv";
    // c_str() gives the path in the system's own characters, wide on Windows, so the name passes
    // through no code page.
    StagedOutput output(file.c_str());
    ASSERT_TRUE(output.isOpen()) << output.systemError();
    ASSERT_TRUE(output.append(bytesOf("new")));
    ASSERT_TRUE(output.commit());
    EXPECT_EQ(std::filesystem::path(output.destination()), file);
    EXPECT_EQ(readFile(file), bytesOf("new"));
}

TEST_F(StagedOutputTest, AFolderThatIsNotThereIsTheSystemsError) {
    StagedOutput output("missing/out");
    EXPECT_FALSE(output.isOpen());
    // The error number differs between systems, so the test asks only that there is one.
    EXPECT_NE(output.systemError(), 0);
    EXPECT_FALSE(output.commit());
    EXPECT_FALSE(std::filesystem::exists("missing"));
}

}  // namespace
