#include <gtest/gtest.h>

#include <sys/wait.h>

#include <string>
#include <vector>

#include "bundle_builder.h"
#include "in_scratch_dir.h"
#include "xq_archives.h"

namespace {

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

std::string quoted(const std::string& argument) {
    std::string quoted = "'";
    for (const char c : argument) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

std::string textOf(const std::string& path) {
    const Bytes bytes = readFile(path).value_or(Bytes{});
    return std::string(bytes.begin(), bytes.end());
}

class Tool : public InScratchDir {
  protected:
    // Runs tessork with arguments in the scratch folder.
    ToolRun run(const std::vector<std::string>& arguments, const std::string& input = "/dev/null") {
        std::string command = quoted(TESSORK_TOOL);
        for (const std::string& argument : arguments) {
            command += " " + quoted(argument);
        }
        command += " <" + quoted(input) + " >" + quoted(outPath()) + " 2>" + quoted(errPath());
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, textOf(outPath()), textOf(errPath())};
    }

  private:
    // Kept outside the scratch folder, which the tests list.
    std::string outPath() const { return streams_.path() / "out"; }
    std::string errPath() const { return streams_.path() / "err"; }

    ScratchDir streams_;
};

TEST_F(Tool, HelpAndWrongUsage) {
    const ToolRun help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Usage: tessork"), std::string::npos);
    EXPECT_EQ(help.err, "");

    for (const std::vector<std::string>& wrong :
         std::vector<std::vector<std::string>>{{},
                                               {"frobnicate"},
                                               {"pack", "only.xq"},
                                               {"list"},
                                               {"extract", "a.xq"},
                                               {"extract", "a.xq", "x", "-C"}}) {
        const ToolRun usage = run(wrong);
        EXPECT_EQ(usage.status, 2);
        EXPECT_EQ(usage.out, "");
        EXPECT_EQ(usage.err.rfind("tessork: ", 0), 0u) << usage.err;
    }
}

TEST_F(Tool, PackVerifyListAndExtract) {
    std::filesystem::create_directories("sub");
    writeFile("a.txt", bytesOf("alpha\n"));
    writeFile("sub/b.bin", Bytes(1025, 0xab));
    ASSERT_EQ(run({"pack", "game.xq", "a.txt", "sub/b.bin"}).status, 0);

    const ToolRun verify = run({"verify", "game.xq"});
    EXPECT_EQ(verify.status, 0);
    EXPECT_EQ(verify.out, "game.xq: OK\n");

    const ToolRun list = run({"list", "game.xq"});
    EXPECT_EQ(list.status, 0);
    EXPECT_EQ(list.out, "         6  a.txt\n      1025  sub/b.bin\n");

    std::filesystem::create_directory("out");
    const ToolRun extract = run({"extract", "game.xq", "sub/b.bin", "a.txt", "-C", "out"});
    EXPECT_EQ(extract.status, 0) << extract.err;
    EXPECT_EQ(readFile("out/a.txt"), readFile("a.txt"));
    EXPECT_EQ(readFile("out/sub/b.bin"), readFile("sub/b.bin"));
}

TEST_F(Tool, ADamagedArchiveFailsVerification) {
    writeFile("a", bytesOf("abc"));
    ASSERT_EQ(run({"pack", "game.xq", "a"}).status, 0);
    Bytes archive = *readFile("game.xq");
    archive.back() ^= 1;
    writeFile("game.xq", archive);
    for (const char* command : {"verify", "list"}) {
        const ToolRun damaged = run({command, "game.xq"});
        EXPECT_EQ(damaged.status, 1);
        EXPECT_EQ(damaged.out, "");
        EXPECT_NE(damaged.err.find("not a valid XQ archive"), std::string::npos);
    }
    EXPECT_EQ(run({"extract", "game.xq", "a"}).status, 1);
}

TEST_F(Tool, PackRefusesFilesThatCannotBeEntries) {
    writeFile("a|b", bytesOf("x"));
    const std::string longName(33, 'n');
    writeFile(longName, bytesOf("x"));
    for (const std::string& file : {std::string("a|b"), longName, std::string("missing")}) {
        const ToolRun refused = run({"pack", "game.xq", file});
        EXPECT_EQ(refused.status, 1);
        EXPECT_NE(refused.err.find(file), std::string::npos) << refused.err;
    }
    EXPECT_FALSE(std::filesystem::exists("game.xq"));
}

TEST_F(Tool, ExtractReportsMissingEntries) {
    writeFile("a", bytesOf("abc"));
    ASSERT_EQ(run({"pack", "game.xq", "a"}).status, 0);
    const ToolRun missing = run({"extract", "game.xq", "b", "a"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("no entry named 'b'"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists("a"));
}

TEST_F(Tool, ExtractNeverWritesOutsideTheTargetFolder) {
    const std::vector<std::string> hostileNames{"../escape", "/abs", "a/../../escape",
                                                "./x",       "a//b", "sub/"};
    Bytes bundle{static_cast<std::uint8_t>(hostileNames.size() + 1)};
    for (const std::string& name : hostileNames) {
        bundle = concat({bundle, directoryRecord(name, 0)});
    }
    bundle = concat({bundle, directoryRecord("link/planted", 0)});
    sealBundle(bundle, "hostile.xq");
    std::filesystem::create_directories("target");
    std::filesystem::create_directories("elsewhere");
    std::filesystem::create_directory_symlink("../elsewhere", "target/link");

    for (const std::string& name : hostileNames) {
        SCOPED_TRACE(name);
        const ToolRun refused = run({"extract", "hostile.xq", name, "-C", "target"});
        EXPECT_EQ(refused.status, 1);
        EXPECT_NE(refused.err.find("refusing to extract"), std::string::npos) << refused.err;
    }
    const ToolRun throughLink = run({"extract", "hostile.xq", "link/planted", "-C", "target"});
    EXPECT_EQ(throughLink.status, 1);
    EXPECT_NE(throughLink.err.find("symbolic link"), std::string::npos) << throughLink.err;

    EXPECT_TRUE(std::filesystem::is_empty("elsewhere"));
    EXPECT_EQ(filesIn("target"), std::vector<std::string>{"link"});
    EXPECT_EQ(filesIn("."),
              (std::vector<std::string>{"elsewhere", "hostile.xq", "hostile.xq.bundle", "target"}));
}

TEST_F(Tool, Md5OutputIsReadByMd5sum) {
    writeFile("plain", bytesOf("abc"));
    writeFile("with space", bytesOf(""));
    writeFile("back\\slash", bytesOf("x"));
    const ToolRun digests = run({"md5", "plain", "with space", "back\\slash"});
    ASSERT_EQ(digests.status, 0);
    EXPECT_EQ(digests.out.substr(0, 39), "900150983cd24fb0d6963f7d28e17f72  plain");
    writeFile("sums", bytesOf(digests.out));
    EXPECT_EQ(std::system("md5sum --check --status sums"), 0);

    const ToolRun fromInput = run({"md5"}, "plain");
    EXPECT_EQ(fromInput.out, "900150983cd24fb0d6963f7d28e17f72  -\n");

    const ToolRun missing = run({"md5", "plain", "missing"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("missing"), std::string::npos);
}

}  // namespace
