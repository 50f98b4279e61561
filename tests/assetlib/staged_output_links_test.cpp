// StagedOutput where POSIX file systems can be hostile: symbolic links at the
// destination, which are followed to the file they lead to and kept, or
// refused when they lead nowhere, and a file's mode, which the new file
// takes over.
#include "assetlib/files/staged_output.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "in_scratch_dir.h"

namespace {

namespace fs = std::filesystem;

using StagedOutputLinks = InScratchDir;

bool writeThrough(StagedOutput& output, const std::string& text) {
    return output.isOpen() && output.append(bytesOf(text)) && output.commit();
}

TEST_F(StagedOutputLinks, TheNewContentGoesToTheFileALinkLeadsToAndTheLinkStays) {
    fs::create_directory("real");
    writeFile("real/out", bytesOf("old"));
    fs::create_symlink("real/out", "link");
    StagedOutput output("link");
    ASSERT_TRUE(writeThrough(output, "new"));
    EXPECT_EQ(std::string(output.destination()), "./real/out");
    EXPECT_TRUE(fs::is_symlink("link"));
    EXPECT_EQ(readFile("real/out"), bytesOf("new"));
}

struct RefusedLink {
    const char* what;
    const char* target;
    int error;
    const char* destination;
};

// Nothing is created at the end of a link that leads nowhere: the link may
// be stale, and writing through it would put the file where nobody looks.
TEST_F(StagedOutputLinks, ALinkThatLeadsNowhereIsRefusedAndNothingIsCreated) {
    fs::create_symlink("loop", "loop");
    const RefusedLink kLinks[] = {
        {"to a missing file", "gone", ENOENT, "./gone"},
        {"to a missing folder", "nowhere/out", ENOENT, "./nowhere/out"},
        {"round in a loop", "loop", ELOOP, "./loop"},
    };
    for (const RefusedLink& link : kLinks) {
        fs::remove("link");
        fs::create_symlink(link.target, "link");
        StagedOutput output("link");
        EXPECT_FALSE(output.isOpen()) << link.what;
        EXPECT_EQ(output.systemError(), link.error) << link.what;
        EXPECT_EQ(std::string(output.destination()), link.destination) << link.what;
        EXPECT_FALSE(output.commit()) << link.what;
    }
    EXPECT_EQ(filesIn("."), (std::vector<std::string>{"link", "loop"}));
}

TEST_F(StagedOutputLinks, TheNewFileTakesTheModeOfTheFileItReplaces) {
    for (const fs::perms mode :
         {fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
          fs::perms::owner_read | fs::perms::owner_write}) {
        writeFile("out", bytesOf("old"));
        fs::permissions("out", mode);
        StagedOutput output("out");
        ASSERT_TRUE(writeThrough(output, "new"));
        EXPECT_EQ(fs::status("out").permissions() & fs::perms::all, mode);
        EXPECT_EQ(readFile("out"), bytesOf("new"));
        fs::permissions("out", fs::perms::owner_all);
    }
}

}  // namespace
