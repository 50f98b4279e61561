// The generator as the build runs it: the same bytes on every run, and a
// clear message with a non-zero status when it cannot do its work.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

// Both paths come from macros that the build has to define as string literals; without them this
// file does not compile.
constexpr const char* kDatagen = CALVEX_DATAGEN;
constexpr const char* kArchive = CALVEX_DATA_ARCHIVE;
// Seconds a run may take; one takes a few, under AddressSanitizer some more.
constexpr const char* kRunDeadline = "300";

// A file that is missing or cannot be opened gives an empty string, not an error, because an
// iterator over a failed stream already equals the end iterator.
std::string contentsOf(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Single quotes keep the shell from splitting a path at spaces or expanding it. The path itself
// must hold no single quote.
std::string quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

struct RunResult {
    int status;
    std::string errors;
};

// A scratch directory of the running test's own, removed afterwards.
class DatagenRun : public testing::Test {
  protected:
    // The test name and process id keep tests that run side by side in separate directories.
    // Removing the directory first clears what a killed run with the same id may have left; a path
    // that does not exist is no error there.
    void SetUp() override {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        scratch_ = fs::temp_directory_path() / ("calvex-datagen-" + std::string(test->name()) +
                                                "-" + std::to_string(::getpid()));
        fs::remove_all(scratch_);
        fs::create_directories(scratch_);
    }
    void TearDown() override { fs::remove_all(scratch_); }

    // The environment text goes unquoted in front of the command, so it must be empty or a shell
    // assignment such as NAME='value'.
    RunResult run(const std::string& environment, const fs::path& archive,
                  const fs::path& staging) const {
        const fs::path errors = scratch_ / "stderr.txt";
        // A generator still running after kRunDeadline is killed (status 124).
        const std::string command = environment + " timeout --kill-after=5 " + kRunDeadline + " " +
                                    quoted(kDatagen) + " " + quoted(archive) + " " +
                                    quoted(staging) + " 2>" + quoted(errors);
        // The result of system is a wait status, not an exit code. A normal exit with code 1 is
        // unpacked to 1; a shell ended by a signal gives -1, which matches no expected status.
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, contentsOf(errors)};
    }

    fs::path scratch_;
};

TEST_F(DatagenRun, ASecondRunGivesTheSameBytes) {
    const fs::path archive = scratch_ / "data.xq";
    const RunResult result = run("", archive, scratch_ / "staging");
    ASSERT_EQ(result.status, 0) << result.errors;
    const std::string built = contentsOf(kArchive);
    // Without this check a missing built archive would read as empty and fail below with a
    // misleading message.
    ASSERT_FALSE(built.empty()) << kArchive;
    // Comparing inside EXPECT_TRUE keeps two binary archives out of the failure output.
    EXPECT_TRUE(contentsOf(archive) == built) << "the archives differ";
}

TEST_F(DatagenRun, FailsWithAMessageWhenTheArchiveCannotBeWritten) {
    const fs::path archive = scratch_ / "no-such-dir" / "data.xq";
    const RunResult result = run("", archive, scratch_ / "staging");
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.errors.find("datagen: error:"), std::string::npos) << result.errors;
    EXPECT_NE(result.errors.find(archive.string()), std::string::npos) << result.errors;
    EXPECT_FALSE(fs::exists(archive));
}

TEST_F(DatagenRun, FailsWithAMessageWhenTheStagingFilesCannotBeWritten) {
    const fs::path notADirectory = scratch_ / "plain-file";
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // generator starts.
    std::ofstream(notADirectory) << "in the way";
    const fs::path archive = scratch_ / "data.xq";
    const RunResult result = run("", archive, notADirectory);
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.errors.find(notADirectory.string()), std::string::npos) << result.errors;
    EXPECT_FALSE(fs::exists(archive));
}

TEST_F(DatagenRun, FailsWithAMessageWhenTheFontIsMissing) {
    // A fontconfig set-up that knows no font directory at all.
    const fs::path config = scratch_ / "fonts.conf";
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    const fs::path archive = scratch_ / "data.xq";
    const RunResult result =
        run("FONTCONFIG_FILE=" + quoted(config), archive, scratch_ / "staging");
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.errors.find("WenQuanYi Zen Hei"), std::string::npos) << result.errors;
    EXPECT_NE(result.errors.find("not found"), std::string::npos) << result.errors;
    EXPECT_FALSE(fs::exists(archive));
}

}  // namespace
