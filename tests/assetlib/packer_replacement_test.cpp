// How the packers replace an existing outPath: the file a symbolic link
// leads to is replaced and the link stays, the permissions of the replaced
// file are kept, and temporary files that a killed packer left beside it are
// swept away.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "in_scratch_dir.h"
#include "one_file_packers.h"
#include "tessork.h"
#include "xq_archives.h"

namespace {

namespace fs = std::filesystem;

class Replacement : public InScratchDir, public testing::WithParamInterface<OneFilePacker> {
  protected:
    Replacement() { writeFile("a", bytesOf("new")); }
};

// A process id that no process has: a child that has ended and been reaped.
pid_t endedProcess() {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST_P(Replacement, KeepsThePermissionsOfTheReplacedFile) {
    writeFile("out", bytesOf("old"));
    fs::permissions("out", fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_EQ(GetParam().pack("out", "a"), TESSORK_PACK_DONE);
    EXPECT_EQ(fs::status("out").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_NE(readFile("out"), bytesOf("old"));
}

TEST_P(Replacement, FollowsASymbolicLinkAndKeepsIt) {
    fs::create_directory("real");
    writeFile("real/out", bytesOf("old"));
    fs::create_symlink("real/out", "link");
    fs::create_symlink("link", "link2");
    ASSERT_EQ(GetParam().pack("link2", "a"), TESSORK_PACK_DONE);
    EXPECT_TRUE(fs::is_symlink("link2"));
    EXPECT_TRUE(fs::is_symlink("link"));
    EXPECT_NE(readFile("real/out"), bytesOf("old"));
    EXPECT_EQ(filesIn("real"), std::vector<std::string>{"out"});
}

struct LeftFile {
    std::string name;
    bool swept;
};

// Only names of exactly the form "NAME.tessork-PID-N" (NAME may be empty, as
// extract's are) go, and only when process PID has ended.
TEST_P(Replacement, SweepsTheTemporariesOfEndedProcessesOnly) {
    const std::string ended = std::to_string(endedProcess());
    const std::string live = std::to_string(::getppid());
    const LeftFile kLeft[] = {
        {"other.tessork-" + ended + "-7", true},
        {".tessork-" + ended + "-12", true},
        {"other.tessork-" + live + "-7", false},
        {"other.tessork-" + ended + "-7.orig", false},
        {"other.tessork-" + ended + "-7x", false},
        {"other.tessork-" + ended + "-", false},
        {"other.tessork-" + ended, false},
        {"other.tessork-x" + ended + "-7", false},
        {"notes.tessork-draft", false},
    };
    std::vector<std::string> kept{"a", "out"};
    for (const LeftFile& left : kLeft) {
        writeFile(left.name, bytesOf("left"));
        if (!left.swept) {
            kept.push_back(left.name);
        }
    }
    std::sort(kept.begin(), kept.end());
    ASSERT_EQ(GetParam().pack("out", "a"), TESSORK_PACK_DONE);
    EXPECT_EQ(filesIn("."), kept);
}

INSTANTIATE_TEST_SUITE_P(EachPacker, Replacement, testing::ValuesIn(oneFilePackers()), packerName);

}  // namespace
