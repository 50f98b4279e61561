#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "bundle_builder.h"
#include "in_place_rewriter.h"
#include "in_scratch_dir.h"
#include "tessork.h"
#include "xq_archives.h"

namespace {

struct ToolRun {
    // The exit status, or -1 when the shell that ran the command did not exit normally.
    int status;
    std::string out;
    std::string err;
};

// Wraps an argument in single quotes, within which the shell leaves every character alone. A
// single quote inside has to close the string, add an escaped quote and open it again: it's
// becomes 'it'\''s'. Names with spaces, backslashes or line feeds thus reach the tool unchanged.
std::string quoted(const std::string& argument) {
    std::string quoted = "'";
    for (const char c : argument) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// Flips a bit of the last byte of the file at path, behind its seal.
void damageLastByte(const std::string& path) {
    // The file must exist and hold at least one byte: neither the optional nor back() is checked.
    Bytes bytes = *readFile(path);
    bytes.back() ^= 1;
    writeFile(path, bytes);
}

std::string textOf(const std::string& path) {
    // A file that cannot be read counts as empty, so the test fails on a comparison instead of
    // stopping here.
    const Bytes bytes = readFile(path).value_or(Bytes{});
    return std::string(bytes.begin(), bytes.end());
}

// How long one run of the tool may take before it is killed (status 124, as
// timeout reports it); a run normally takes a second at most.
constexpr const char* kRunDeadline = "60";

class Tool : public InScratchDir {
  protected:
    // Runs program (the built tool unless named) with arguments in the
    // scratch folder, after the shell commands of setup and under the
    // command wrapper, within kRunDeadline seconds.
    ToolRun run(const std::vector<std::string>& arguments, const std::string& input = "/dev/null",
                const std::string& setup = "", const std::string& wrapper = "",
                const std::string& program = TESSORK_TOOL) {
        std::string command = setup + " exec timeout --kill-after=5 " + std::string(kRunDeadline) +
                              " " + wrapper + " " + quoted(program);
        for (const std::string& argument : arguments) {
            command += " " + quoted(argument);
        }
        command += " <" + quoted(input) + " >" + quoted(outPath()) + " 2>" + quoted(errPath());
        const int status = std::system(("(" + command + ")").c_str());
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
                                               {"extract"},
                                               {"pack", "-x", "a.xq", "f"},
                                               {"extract", "a.xq", "x", "-C"},
                                               {"verify", "--verify", "a.xq"},
                                               {"extract", "--verify", "a.xq"},
                                               {"--version", "x"},
                                               {"--help", "pack"}}) {
        const ToolRun usage = run(wrong);
        EXPECT_EQ(usage.status, 2);
        EXPECT_EQ(usage.out, "");
        // One line that says what is wrong, then the pointer to the help.
        const std::string pointer = "Try 'tessork --help' for more information.\n";
        EXPECT_EQ(usage.err.rfind("tessork: ", 0), 0u) << usage.err;
        EXPECT_EQ(usage.err.find('\n'), usage.err.size() - pointer.size() - 1) << usage.err;
        EXPECT_TRUE(usage.err.ends_with(pointer)) << usage.err;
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

    for (const std::vector<std::string>& listing : std::vector<std::vector<std::string>>{
             {"list", "game.xq"}, {"list", "--verify", "game.xq"}}) {
        SCOPED_TRACE(listing[1]);
        const ToolRun list = run(listing);
        EXPECT_EQ(list.status, 0);
        EXPECT_EQ(list.out, "         6  a.txt\n      1025  sub/b.bin\n");
    }

    std::filesystem::create_directory("out");
    const ToolRun extract = run({"extract", "game.xq", "sub/b.bin", "a.txt", "-C", "out"});
    EXPECT_EQ(extract.status, 0) << extract.err;
    EXPECT_EQ(readFile("out/a.txt"), readFile("a.txt"));
    EXPECT_EQ(readFile("out/sub/b.bin"), readFile("sub/b.bin"));
}

constexpr const char* kNotValid =
    ": not a valid XQ archive (missing, unreadable, damaged or not sealed)\n";

// A body changed behind the seal leaves the directory as it was: list reads
// only the directory and lists it as before, while list --verify, verify and
// extract read the whole archive and refuse it.
TEST_F(Tool, ADamagedBodyIsListedUnlessTheListingVerifies) {
    writeFile("a", bytesOf("abc"));
    writeFile("b", bytesOf("defgh"));
    ASSERT_EQ(run({"pack", "game.xq", "a", "b"}).status, 0);
    const std::string soundListing = run({"list", "game.xq"}).out;
    damageLastByte("game.xq");

    const ToolRun list = run({"list", "game.xq"});
    EXPECT_EQ(list.status, 0);
    EXPECT_EQ(list.out, soundListing);
    EXPECT_EQ(list.out, "         3  a\n         5  b\n");
    EXPECT_EQ(list.err, "");

    const ToolRun verify = run({"verify", "game.xq"});
    EXPECT_EQ(verify.out, "game.xq: FAILED\n");
    EXPECT_EQ(verify.err, std::string("tessork: game.xq") + kNotValid);
    const ToolRun verifiedList = run({"list", "--verify", "game.xq"});
    EXPECT_EQ(verifiedList.status, 1);
    EXPECT_EQ(verifiedList.out, "");
    EXPECT_EQ(verifiedList.err, verify.err);

    EXPECT_EQ(run({"extract", "game.xq", "a"}).status, 1);
    EXPECT_EQ(filesIn("."), (std::vector<std::string>{"a", "b", "game.xq"}));
}

struct UnfitArchive {
    const char* what;
    // Spoils "game.xq", the sound archive of one entry "a" of 3 bytes, whose
    // bundle is in "bundle". A bundle sealed again keeps a matching seal:
    // only the directory against the file's length tells.
    void (*spoil)();
};

Bytes bundleOfA() {
    return *readFile("bundle");
}

const UnfitArchive kUnfitArchives[] = {
    {"bytes sealed after the last entry",
     [] {
         sealBundle(concat({bundleOfA(), bytesOf("tail")}), "game.xq");
     }},
    {"more entries counted than recorded",
     [] {
         Bytes bundle = bundleOfA();
         bundle[0] = 2;
         sealBundle(bundle, "game.xq");
     }},
    {"the file cut inside the last entry",
     [] { std::filesystem::resize_file("game.xq", std::filesystem::file_size("game.xq") - 1); }},
    {"no magic",
     [] {
         Bytes archive = *readFile("game.xq");
         archive[0] = 'Z';
         writeFile("game.xq", archive);
     }},
    {"the file cut inside the header", [] { std::filesystem::resize_file("game.xq", 20); }},
    {"a folder",
     [] {
         std::filesystem::remove("game.xq");
         std::filesystem::create_directory("game.xq");
     }},
    {"no file", [] { std::filesystem::remove("game.xq"); }},
};

// Every listing, verified or not, checks the directory against the file's
// length before it prints anything, and refuses as verify does.
TEST_F(Tool, ADirectoryThatDoesNotFitTheFileIsRefusedByEveryListing) {
    writeFile("a", bytesOf("abc"));
    ASSERT_EQ(PackMOXI("bundle", "a", 1), TESSORK_PACK_DONE);
    for (const UnfitArchive& unfit : kUnfitArchives) {
        SCOPED_TRACE(unfit.what);
        ASSERT_EQ(PackXQ("game.xq", "bundle"), TESSORK_PACK_DONE);
        ASSERT_EQ(run({"list", "game.xq"}).out, "         3  a\n");
        unfit.spoil();
        const ToolRun verify = run({"verify", "game.xq"});
        EXPECT_EQ(verify.out, "game.xq: FAILED\n");
        for (const std::vector<std::string>& listing : std::vector<std::vector<std::string>>{
                 {"list", "game.xq"}, {"list", "--verify", "game.xq"}}) {
            SCOPED_TRACE(listing[1]);
            const ToolRun list = run(listing);
            EXPECT_EQ(list.status, 1);
            EXPECT_EQ(list.out, "");
            EXPECT_EQ(list.err, std::string("tessork: game.xq") + kNotValid);
        }
        std::filesystem::remove_all("game.xq");
    }
}

// An archive ends where its last entry ends, for the tool as for the
// library's readers: bytes sealed after it make it invalid.
TEST_F(Tool, BytesAfterTheLastEntryFailVerificationWhateverTheSeal) {
    writeFile("a", bytesOf("abc"));
    ASSERT_EQ(PackMOXI("bundle", "a", 1), TESSORK_PACK_DONE);
    // The tail is added before PackXQ seals the bundle, so the seal covers it and matches. Only
    // the rule on where an archive ends can reject this one, unlike an archive damaged after
    // sealing.
    std::ofstream("bundle", std::ios::binary | std::ios::app) << "tail";
    ASSERT_EQ(PackXQ("game.xq", "bundle"), TESSORK_PACK_DONE);
    EXPECT_EQ(run({"verify", "game.xq"}).out, "game.xq: FAILED\n");
    EXPECT_EQ(run({"extract", "game.xq", "a", "-C", "out"}).status, 1);
    Blob entry{};
    EXPECT_EQ(ReadXQ("game.xq", "a", &entry), TESSORK_XQ_INVALID);
}

TEST_F(Tool, VerifyPrintsALinePerArchiveAsMd5sumCheckDoes) {
    writeFile("a", bytesOf("abc"));
    ASSERT_EQ(run({"pack", "good.xq", "a"}).status, 0);
    std::filesystem::copy_file("good.xq", "bad.xq");
    damageLastByte("bad.xq");
    // Neither the damaged nor the missing archive may stop the run: the good one after them still
    // gets its line, although it was already checked once.
    const ToolRun verify = run({"verify", "good.xq", "bad.xq", "missing.xq", "good.xq"});
    EXPECT_EQ(verify.status, 1);
    EXPECT_EQ(verify.out, "good.xq: OK\nbad.xq: FAILED\nmissing.xq: FAILED\ngood.xq: OK\n");
    EXPECT_NE(verify.err.find("bad.xq: not a valid XQ archive"), std::string::npos);
}

TEST_F(Tool, PackRefusesFilesThatCannotBeEntries) {
    writeFile("a|b", bytesOf("x"));
    const std::string longName(33, 'n');
    writeFile(longName, bytesOf("x"));
    // The first two files exist, so only their names can be the reason for the refusal; the third
    // has an acceptable name but no file.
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
    // The bundle starts with a byte holding its number of entries: the six names of the list plus
    // link/planted, added below, make 7. The count has to match the records that follow.
    Bytes bundle{static_cast<std::uint8_t>(hostileNames.size() + 1)};
    for (const std::string& name : hostileNames) {
        bundle = concat({bundle, directoryRecord(name, 0)});
    }
    bundle = concat({bundle, directoryRecord("link/planted", 0)});
    sealBundle(bundle, "hostile.xq");
    std::filesystem::create_directories("target");
    std::filesystem::create_directories("elsewhere");
    // A relative link target is resolved from the folder that holds the link, so ../elsewhere seen
    // from target is the elsewhere folder created above.
    std::filesystem::create_directory_symlink("../elsewhere", "target/link");

    // One run for each name, so that the refusal of one cannot hide that another would have been
    // accepted.
    for (const std::string& name : hostileNames) {
        SCOPED_TRACE(name);
        const ToolRun refused = run({"extract", "hostile.xq", name, "-C", "target"});
        EXPECT_EQ(refused.status, 1);
        EXPECT_NE(refused.err.find("refusing to extract"), std::string::npos) << refused.err;
    }
    // Nothing in this name itself leads outside; it is the link already waiting in the target
    // folder that would carry the file into elsewhere.
    const ToolRun throughLink = run({"extract", "hostile.xq", "link/planted", "-C", "target"});
    EXPECT_EQ(throughLink.status, 1);
    EXPECT_NE(throughLink.err.find("symbolic link"), std::string::npos) << throughLink.err;

    EXPECT_TRUE(std::filesystem::is_empty("elsewhere"));
    EXPECT_EQ(filesIn("target"), std::vector<std::string>{"link"});
    // The scratch folder is the parent of target, so a file written for ../escape would show up in
    // this list. The .bundle file is a by-product of sealBundle.
    EXPECT_EQ(filesIn("."),
              (std::vector<std::string>{"elsewhere", "hostile.xq", "hostile.xq.bundle", "target"}));
}

TEST_F(Tool, VersionAndTheHelpOfEachCommand) {
    const ToolRun version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("tessork ") + TESSORK_VERSION + "\n");
    for (const std::string command : {"pack", "verify", "list", "extract", "md5"}) {
        SCOPED_TRACE(command);
        const ToolRun help = run({command, "--help"});
        EXPECT_EQ(help.status, 0);
        EXPECT_EQ(help.out.rfind("Usage: tessork " + command + " ", 0), 0u) << help.out;
    }
    // A listing reads the directory alone, and both helps say so.
    for (const std::vector<std::string>& help :
         std::vector<std::vector<std::string>>{{"--help"}, {"list", "--help"}}) {
        SCOPED_TRACE(help.front());
        EXPECT_NE(run(help).out.find("not verified"), std::string::npos);
    }
}

TEST_F(Tool, DoubleDashEndsTheOptions) {
    writeFile("-C", bytesOf("dash"));
    // After the double dash -C is an input file, not the option that takes a folder.
    ASSERT_EQ(run({"pack", "--", "game.xq", "-C"}).status, 0);
    EXPECT_EQ(run({"list", "game.xq"}).out, "         4  -C\n");
    // Removed so that the file compared below can only come from the archive.
    std::filesystem::remove("-C");
    EXPECT_EQ(run({"extract", "game.xq", "--", "-C"}).status, 0);
    EXPECT_EQ(readFile("-C"), bytesOf("dash"));
}

constexpr std::filesystem::perms kEveryoneReads =
    std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
    std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
    std::filesystem::perms::others_exec;

// The tool and its library copied into a folder of their own that every
// user may read, for a run as another user: the build folder's parents may
// be closed to others (root's home is 0700), so the program and the
// library its search path names may be out of that user's reach.
class ToolCopy {
  public:
    ToolCopy() {
        std::filesystem::permissions(folder_.path(), kEveryoneReads);
        std::filesystem::copy_file(TESSORK_TOOL, program());
        std::filesystem::copy_file(TESSORK_LIBRARY, folder_.path() / TESSORK_LIBRARY_SONAME);
    }

    std::string program() const { return folder_.path() / "tessork"; }

    // The shell commands that make the copy load the copied library, which
    // the loader takes from LD_LIBRARY_PATH before the program's own path.
    std::string setup() const {
        return "export LD_LIBRARY_PATH=" + quoted(folder_.path().string()) + ";";
    }

  private:
    ScratchDir folder_;
};

struct UnmakeableFolder {
    const char* what;
    std::string folder;
    std::string error;
};

// The error is the one that made the folder fail, not a later one of a
// folder that is missing since it could not be made.
TEST_F(Tool, ExtractReportsWhyItsFolderCannotBeMade) {
    writeFile("a", bytesOf("abc"));
    ASSERT_EQ(run({"pack", "game.xq", "a"}).status, 0);
    writeFile("file", bytesOf("not a folder"));
    std::filesystem::create_directory("locked");
    std::filesystem::permissions(
        "locked", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                      std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                      std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
    const UnmakeableFolder kFolders[] = {
        {"a file on the path", "file/new", "tessork: file/new: Not a directory\n"},
        {"a parent the user cannot write", "locked/new",
         "tessork: cannot create the folder 'locked/new': Permission denied\n"},
    };
    // A user who may not write the parent: root runs the tool as nobody,
    // who must reach the archive and the folder the tool runs in.
    const ToolCopy copy;
    const bool asRoot = ::geteuid() == 0;
    std::filesystem::permissions(scratch(), kEveryoneReads);
    std::filesystem::permissions("game.xq", kEveryoneReads);
    for (const UnmakeableFolder& folder : kFolders) {
        SCOPED_TRACE(folder.what);
        const ToolRun extract =
            asRoot ? run({"extract", "game.xq", "-C", folder.folder}, "/dev/null", copy.setup(),
                         "setpriv --reuid=65534 --regid=65534 --clear-groups", copy.program())
                   : run({"extract", "game.xq", "-C", folder.folder});
        EXPECT_EQ(extract.status, 1);
        EXPECT_EQ(extract.err, folder.error);
    }
    EXPECT_TRUE(std::filesystem::is_empty("locked"));
    EXPECT_EQ(filesIn("."), (std::vector<std::string>{"a", "file", "game.xq", "locked"}));
}

TEST_F(Tool, ExtractMakesNoFolderForAnInvalidArchive) {
    writeFile("a", bytesOf("abc"));
    ASSERT_EQ(run({"pack", "game.xq", "a"}).status, 0);
    damageLastByte("game.xq");
    EXPECT_EQ(run({"extract", "game.xq", "-C", "new/deep"}).status, 1);
    EXPECT_EQ(filesIn("."), (std::vector<std::string>{"a", "game.xq"}));
}

// Of two entries of one name, the first is written: the one ReadXQ hands out.
TEST_F(Tool, ExtractWritesTheFirstOfTwoEntriesOfOneName) {
    const Bytes first = bytesOf("first bytes");
    const Bytes second = bytesOf("other bytes");
    const auto size = static_cast<std::uint32_t>(first.size());
    sealBundle(
        concat({Bytes{2}, directoryRecord("a", size), directoryRecord("a", size), first, second}),
        "twice.xq");
    sealBundle(concat({Bytes{1}, directoryRecord("a", size), second}), "second.xq");
    const Bytes firstEntry = readEntry("twice.xq", "a").bytes;
    ASSERT_NE(firstEntry, readEntry("second.xq", "a").bytes);
    for (const std::vector<std::string>& extract : std::vector<std::vector<std::string>>{
             {"extract", "twice.xq", "-C", "all"}, {"extract", "twice.xq", "a", "-C", "named"}}) {
        SCOPED_TRACE(extract.back());
        EXPECT_EQ(run(extract).status, 0);
        EXPECT_EQ(readFile(extract.back() + "/a"), firstEntry);
    }
}

// A refused name, in the archive or on the command line, is reported and
// makes the status 1; the good names around it are written all the same.
TEST_F(Tool, ExtractWritesTheGoodEntriesBesideARefusedOne) {
    std::filesystem::create_directory("sub");
    writeFile("one", bytesOf("first"));
    writeFile("two", bytesOf("second"));
    ASSERT_EQ(PackMOXI("bundle", "one|sub/../one|two", 3), TESSORK_PACK_DONE);
    ASSERT_EQ(PackXQ("mixed.xq", "bundle"), TESSORK_PACK_DONE);
    const std::pair<std::vector<std::string>, std::string> kRuns[] = {
        {{"extract", "mixed.xq", "-C", "all"}, "sub/../one"},
        {{"extract", "mixed.xq", "one", "../two", "two", "-C", "named"}, "../two"},
    };
    for (const auto& [extract, refused] : kRuns) {
        SCOPED_TRACE(extract.back());
        const ToolRun run = this->run(extract);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("refusing to extract '" + refused + "'"), std::string::npos)
            << run.err;
        EXPECT_EQ(readFile(extract.back() + "/one"), bytesOf("first"));
        EXPECT_EQ(readFile(extract.back() + "/two"), bytesOf("second"));
        EXPECT_EQ(filesIn(extract.back()), (std::vector<std::string>{"one", "two"}));
    }
}

TEST_F(Tool, ExtractWithoutNamesWritesEveryEntryIntoAFolderItCreates) {
    std::filesystem::create_directories("sub");
    writeFile("a", bytesOf("first"));
    writeFile("sub/b", Bytes(70000, 0x42));
    ASSERT_EQ(run({"pack", "game.xq", "a", "sub/b"}).status, 0);
    const ToolRun extract = run({"extract", "game.xq", "-C", "new/deep"});
    EXPECT_EQ(extract.status, 0) << extract.err;
    EXPECT_EQ(readFile("new/deep/a"), readFile("a"));
    EXPECT_EQ(readFile("new/deep/sub/b"), readFile("sub/b"));
    EXPECT_EQ(filesIn("new/deep"), (std::vector<std::string>{"a", "sub"}));
    EXPECT_EQ(filesIn("."), (std::vector<std::string>{"a", "game.xq", "new", "sub"}));
}

// Packed after "a": a name that extract would refuse, or "a" again, whose
// entry no reader would find.
TEST_F(Tool, PackRefusesNamesThatExtractWouldRefuseAndNamesGivenTwice) {
    std::filesystem::create_directories("sub");
    writeFile("a", bytesOf("x"));
    writeFile("sub/a\\b", bytesOf("x"));
    writeFile("game.xq", bytesOf("old archive"));
    const std::string absolute = (scratch() / "a").string();
    // The file, and the start of the message about it, its name as printed.
    const std::pair<std::string, std::string> kRefused[] = {
        {"../a", "../a: cannot be an entry name"},
        {absolute, absolute + ": cannot be an entry name"},
        {"sub/a\\b", "sub/a\\\\b: cannot be an entry name"},
        {"./a", "./a: cannot be an entry name"},
        {"sub//a\\b", "sub//a\\\\b: cannot be an entry name"},
        {"a", "a: given twice"},
    };
    for (const auto& [file, message] : kRefused) {
        SCOPED_TRACE(file);
        const ToolRun refused = run({"pack", "game.xq", "a", file});
        EXPECT_EQ(refused.status, 1);
        EXPECT_NE(refused.err.find("tessork: " + message), std::string::npos) << refused.err;
    }
    EXPECT_EQ(filesIn("."), (std::vector<std::string>{"a", "game.xq", "sub"}));
    EXPECT_EQ(readFile("game.xq"), bytesOf("old archive"));
}

TEST_F(Tool, PackNamesTheInputOrTheFolderAtFault) {
    writeFile("a", bytesOf("x"));
    const ToolRun noFolder = run({"pack", "missing/game.xq", "a"});
    EXPECT_EQ(noFolder.status, 1);
    EXPECT_NE(noFolder.err.find("in the folder missing/"), std::string::npos) << noFolder.err;
    const ToolRun noInput = run({"pack", "game.xq", "a", "gone"});
    EXPECT_EQ(noInput.status, 1);
    // The message has to begin with the input at fault, not with the archive or the input before
    // it.
    EXPECT_EQ(noInput.err.rfind("tessork: gone: ", 0), 0u) << noInput.err;
    EXPECT_EQ(filesIn("."), std::vector<std::string>{"a"});
}

// Each rewrite grows the file, so that the tool must see it whatever the
// resolution of the file system's clock. A pack that ran between two
// rewrites packs, as it should: the packs go on until one meets a rewrite,
// which they normally do at once.
TEST_F(Tool, PackRefusesAFileRewrittenWhileItIsRead) {
    writeFile("big", Bytes(std::size_t{4} << 20, 0x5a));
    const ToolRun refused = [&] {
        const InPlaceRewriter rewriter("big", InPlaceRewriter::Length::Grown);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        ToolRun pack{0, "", ""};
        while (pack.status == 0 && std::chrono::steady_clock::now() < deadline) {
            writeFile("game.xq", bytesOf("old archive"));
            pack = run({"pack", "game.xq", "big"});
        }
        return pack;
    }();
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "tessork: big: changed while it was read\n");
    EXPECT_EQ(readFile("game.xq"), bytesOf("old archive"));
    EXPECT_EQ(filesIn("."), (std::vector<std::string>{"big", "game.xq"}));
}

TEST_F(Tool, ARepackKeepsThePermissionsAndFollowsASymbolicLink) {
    writeFile("a", bytesOf("one"));
    ASSERT_EQ(run({"pack", "game.xq", "a"}).status, 0);
    // Mode 600 is narrower than what a new file usually gets, so an archive that was replaced
    // without carrying over its permissions would be noticed.
    std::filesystem::permissions(
        "game.xq", std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::filesystem::create_symlink("game.xq", "link.xq");
    writeFile("a", bytesOf("two"));
    ASSERT_EQ(run({"pack", "link.xq", "a"}).status, 0);
    EXPECT_TRUE(std::filesystem::is_symlink("link.xq"));
    EXPECT_EQ(std::filesystem::status("game.xq").permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // Read through the real name, not the link: the new content must have reached the file the
    // link points to.
    EXPECT_EQ(readEntry("game.xq", "a").bytes, bytesOf("two"));
    EXPECT_EQ(filesIn("."), (std::vector<std::string>{"a", "game.xq", "link.xq"}));
}

TEST_F(Tool, ExtractReplacesAPlantedHardLinkInsteadOfWritingThroughIt) {
    writeFile("a", bytesOf("from the archive"));
    ASSERT_EQ(run({"pack", "game.xq", "a"}).status, 0);
    std::filesystem::create_directories("target");
    writeFile("precious", bytesOf("outside"));
    // Both names now lead to the same file, so opening target/a and writing into it would change
    // precious as well. Extract has to put a new file under the name instead.
    std::filesystem::create_hard_link("precious", "target/a");
    const ToolRun extract = run({"extract", "game.xq", "a", "-C", "target"});
    EXPECT_EQ(extract.status, 0) << extract.err;
    EXPECT_EQ(readFile("target/a"), bytesOf("from the archive"));
    EXPECT_EQ(readFile("precious"), bytesOf("outside"));
}

TEST_F(Tool, AFailedExtractLeavesTheOldFileAndNoTemporary) {
    writeFile("big", Bytes(1 << 20, 0x17));
    ASSERT_EQ(run({"pack", "game.xq", "big"}).status, 0);
    std::filesystem::create_directories("target");
    writeFile("target/big", bytesOf("old"));
    // Files may grow to 8 blocks of 512 bytes: the write fails as on a full disk.
    const ToolRun full =
        run({"extract", "game.xq", "-C", "target"}, "/dev/null", "trap '' XFSZ; ulimit -f 8;");
    // The limit is 8 x 512 = 4096 bytes against an entry of 1 MiB. Going over it normally raises
    // SIGXFSZ, which would kill the tool; the trap in setup makes the signal ignored, which the
    // tool inherits, so the write returns an error that it can report.
    EXPECT_EQ(full.status, 1);
    EXPECT_NE(full.err.find("cannot write 'big'"), std::string::npos) << full.err;
    EXPECT_EQ(readFile("target/big"), bytesOf("old"));
    EXPECT_EQ(filesIn("target"), std::vector<std::string>{"big"});

    // A second cause of failure, this time without a size limit: the archive itself is invalid.
    // The old file must survive that too.
    damageLastByte("game.xq");
    EXPECT_EQ(run({"extract", "game.xq", "-C", "target"}).status, 1);
    EXPECT_EQ(readFile("target/big"), bytesOf("old"));
    EXPECT_EQ(filesIn("target"), std::vector<std::string>{"big"});
}

TEST_F(Tool, ExtractStreamsAnEntryLargerThanItsAddressSpace) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers reserve more address space than the limit";
#endif
    writeFile("big", bytesOf("start of the big entry"));
    // Growing the file fills it with zeros up to 134217728 bytes, twice the address space allowed
    // below, without the test holding them in memory.
    std::filesystem::resize_file("big", 128 << 20);
    // Opening for both input and output keeps the content, which output alone would truncate; ate
    // moves to the end, so these 11 bytes come after the zeros and make the length 134217739.
    std::ofstream("big", std::ios::in | std::ios::out | std::ios::ate) << "and its end";
    ASSERT_EQ(run({"pack", "game.xq", "big"}).status, 0);
    // 64 MiB of address space: room for the program, not for the entry.
    const ToolRun extract =
        run({"extract", "game.xq", "-C", "out"}, "/dev/null", "ulimit -v 65536;");
    EXPECT_EQ(extract.status, 0) << extract.err;
    EXPECT_EQ(std::filesystem::file_size("out/big"), std::filesystem::file_size("big"));
    // The first 32 characters are the digest in hexadecimal. Cutting there leaves out the file
    // names, which differ, and comparing digests spares the test from loading both files.
    EXPECT_EQ(run({"md5", "out/big"}).out.substr(0, 32), run({"md5", "big"}).out.substr(0, 32));
}

// DEL (0x7f) is a control character too, which ls -b writes as \177.
TEST_F(Tool, ListVerifyAndExtractEscapeControlCharacters) {
    Bytes bundle{4};
    for (const char* name : {"line\nfeed", "esc\x1b[2J", "back\\slash", "del\x7f"}) {
        bundle = concat({bundle, directoryRecord(name, 0)});
    }
    sealBundle(bundle, "odd\r\x7fname.xq");
    const ToolRun list = run({"list", "odd\r\x7fname.xq"});
    EXPECT_EQ(list.status, 0);
    EXPECT_EQ(list.out,
              "         0  line\\nfeed\n         0  esc\\033[2J\n         0  back\\\\slash\n"
              "         0  del\\177\n");
    const ToolRun verify = run({"verify", "odd\r\x7fname.xq"});
    EXPECT_EQ(verify.out, "odd\\r\\177name.xq: OK\n");
    const ToolRun extract = run({"extract", "odd\r\x7fname.xq", "no\x7fsuch", "../\x7f"});
    EXPECT_EQ(extract.err,
              "tessork: refusing to extract '../\\177': the name leads out of the target folder "
              "with '..'\n"
              "tessork: no entry named 'no\\177such'\n");
}

// Output that cannot be written, as on a full disk, fails the command with
// the cause, whatever it printed: a listing or digest file redirected there
// would be cut short.
TEST_F(Tool, OutputThatCannotBeWrittenFailsWithTheCause) {
    writeFile("a", bytesOf("abc"));
    ASSERT_EQ(run({"pack", "game.xq", "a"}).status, 0);
    const std::string toFullDisk = "sh -c 'exec \"$0\" \"$@\" >/dev/full'";
    for (const std::vector<std::string>& printing :
         std::vector<std::vector<std::string>>{{"list", "game.xq"},
                                               {"verify", "game.xq"},
                                               {"md5", "a", "game.xq"},
                                               {"--help"},
                                               {"--version"},
                                               {"list", "--help"}}) {
        SCOPED_TRACE(printing.front());
        const ToolRun full = run(printing, "/dev/null", "", toFullDisk);
        EXPECT_EQ(full.status, 1);
        EXPECT_EQ(full.err, "tessork: write error: No space left on device\n");
    }
}

struct LocaleCase {
    const char* locale;
    std::vector<std::string> printed;  // the names as list prints them
};

// Bytes of no printable character in the encoding of LC_CTYPE are escaped in
// every name the tool prints: in C all from 0x80 up; in UTF-8 a C1 control
// (raw 0x9b or U+009B), a byte no character starts with and a cut sequence,
// but not a printable character.
TEST_F(Tool, NamesAreEscapedUnlessPrintableInTheLocalesEncoding) {
    const std::vector<std::string> names{"csi\2332J", "c1\xc2\x9b",  "caf\xc3\xa9",
                                         "bad\xff",   "cut\xe2\x82", "../\x9b"};
    Bytes bundle{static_cast<std::uint8_t>(names.size())};
    for (const std::string& name : names) {
        bundle = concat({bundle, directoryRecord(name, 0)});
    }
    sealBundle(bundle, "odd.xq");
    const LocaleCase kLocales[] = {
        {"C",
         {"csi\\2332J", "c1\\302\\233", "caf\\303\\251", "bad\\377", "cut\\342\\202", "../\\233"}},
        {"C.UTF-8",
         {"csi\\2332J", "c1\\302\\233", "caf\xc3\xa9", "bad\\377", "cut\\342\\202", "../\\233"}},
    };
    for (const LocaleCase& locale : kLocales) {
        SCOPED_TRACE(locale.locale);
        const std::string setup = std::string("export LC_ALL=") + locale.locale + ";";
        std::string listed;
        for (const std::string& printed : locale.printed) {
            listed += "         0  " + printed + "\n";
        }
        EXPECT_EQ(run({"list", "odd.xq"}, "/dev/null", setup).out, listed);
        const ToolRun all = run({"extract", "odd.xq", "-C", "out"}, "/dev/null", setup);
        EXPECT_NE(all.err.find("refusing to extract '../\\233'"), std::string::npos) << all.err;
        const ToolRun missing = run({"extract", "odd.xq", "no\x9bsuch"}, "/dev/null", setup);
        EXPECT_EQ(missing.err, "tessork: no entry named 'no\\233such'\n");
    }
}

// md5 streams, so it reads what md5sum reads: a device, a FIFO (here fed by
// a writer that gives up after the deadline, should the tool never read).
TEST_F(Tool, Md5ReadsAnyReadableFileAsMd5sumDoes) {
    ASSERT_EQ(::mkfifo("fifo", 0600), 0);
    const ToolRun digests =
        run({"md5", "/dev/null", "fifo"}, "/dev/null",
            std::string("timeout ") + kRunDeadline + " sh -c 'printf abc >fifo' &");
    EXPECT_EQ(digests.status, 0) << digests.err;
    EXPECT_EQ(digests.out,
              "d41d8cd98f00b204e9800998ecf8427e  /dev/null\n"
              "900150983cd24fb0d6963f7d28e17f72  fifo\n");
    const ToolRun folder = run({"md5", "."});
    EXPECT_EQ(folder.status, 1);
    EXPECT_EQ(folder.err, "tessork: .: Is a directory\n");
}

TEST_F(Tool, Md5OutputIsReadByMd5sum) {
    writeFile("plain", bytesOf("abc"));
    writeFile("with space", bytesOf(""));
    writeFile("back\\slash", bytesOf("x"));
    writeFile("carriage\rreturn", bytesOf("y"));
    writeFile("line\nfeed", bytesOf("z"));
    const ToolRun digests =
        run({"md5", "plain", "with space", "back\\slash", "carriage\rreturn", "line\nfeed"});
    ASSERT_EQ(digests.status, 0);
    // 32 digits, two spaces and the five letters of plain make 39 characters.
    EXPECT_EQ(digests.out.substr(0, 39), "900150983cd24fb0d6963f7d28e17f72  plain");
    // The backslash before the digest is md5sum's mark for a line whose file name is escaped;
    // without it the name would be taken literally.
    EXPECT_NE(digests.out.find("\n\\415290769594460e2e485922904f345d  carriage\\rreturn\n"),
              std::string::npos)
        << digests.out;
    writeFile("sums", bytesOf(digests.out));
    // md5sum has to undo the escapes to find the files, so this checks the names as well as the
    // digests.
    EXPECT_EQ(std::system("md5sum --check --status sums"), 0);

    // Standard input as a file redirected to it and as a pipe, which is no
    // regular file that MDFile would open.
    for (const std::vector<std::string>& fromInput :
         std::vector<std::vector<std::string>>{{"md5"}, {"md5", "-"}}) {
        EXPECT_EQ(run(fromInput, "plain").out, "900150983cd24fb0d6963f7d28e17f72  -\n");
        // The pipe is already the standard input when the shell opens /dev/stdin, so the tool
        // reads what cat writes.
        const ToolRun piped = run(fromInput, "/dev/stdin", "cat plain |");
        EXPECT_EQ(piped.status, 0) << piped.err;
        EXPECT_EQ(piped.out, "900150983cd24fb0d6963f7d28e17f72  -\n");
    }

    const ToolRun missing = run({"md5", "plain", "missing"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("missing"), std::string::npos);
}

}  // namespace
