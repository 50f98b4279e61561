// How the packers replace an existing outPath: the file a symbolic link
// leads to is replaced and the link stays, the permissions of the replaced
// file are kept, and temporary files that a killed packer left beside it are
// swept away.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "in_scratch_dir.h"
#include "tessork.h"
#include "xq_archives.h"

namespace {

namespace fs = std::filesystem;

struct Packer {
    const char* name;
    std::function<int(const char* outPath)> pack;  // packs the file "a"
};

const Packer kPackers[] = {
    {"PackMOXI", [](const char* outPath) { return PackMOXI(outPath, "a", 1); }},
    {"PackXQ", [](const char* outPath) { return PackXQ(outPath, "a"); }},
    {"PackFilesXQ", [](const char* outPath) { return PackFilesXQ(outPath, "a", 1); }},
};

class Replacement : public InScratchDir, public testing::WithParamInterface<Packer> {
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
    ASSERT_EQ(GetParam().pack("out"), TESSORK_PACK_DONE);
    EXPECT_EQ(fs::status("out").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_NE(readFile("out"), bytesOf("old"));
}

TEST_P(Replacement, FollowsASymbolicLinkAndKeepsIt) {
    fs::create_directory("real");
    writeFile("real/out", bytesOf("old"));
    fs::create_symlink("real/out", "link");
    fs::create_symlink("link", "link2");
    ASSERT_EQ(GetParam().pack("link2"), TESSORK_PACK_DONE);
    EXPECT_TRUE(fs::is_symlink("link2"));
    EXPECT_TRUE(fs::is_symlink("link"));
    EXPECT_NE(readFile("real/out"), bytesOf("old"));
    EXPECT_EQ(filesIn("real"), std::vector<std::string>{"out"});
}

TEST_P(Replacement, SweepsTheTemporariesOfEndedProcessesOnly) {
    const std::string stale = "other.tessork-" + std::to_string(endedProcess()) + "-7";
    const std::string live = "other.tessork-" + std::to_string(::getppid()) + "-7";
    const std::string unrelated = "notes.tessork-draft";
    for (const std::string& name : {stale, live, unrelated}) {
        writeFile(name, bytesOf("left"));
    }
    ASSERT_EQ(GetParam().pack("out"), TESSORK_PACK_DONE);
    EXPECT_EQ(filesIn("."), (std::vector<std::string>{"a", unrelated, live, "out"}));
}

INSTANTIATE_TEST_SUITE_P(EachPacker, Replacement, testing::ValuesIn(kPackers),
                         [](const testing::TestParamInfo<Packer>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
