// tessork pack interrupted by a signal halfway through a large input leaves
// the old archive as it was and no file behind, neither beside the archive
// nor in the temporary folder.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "in_scratch_dir.h"

namespace {

using Clock = std::chrono::steady_clock;

// Long enough to digest that the pack is still running when it is stopped.
constexpr std::uintmax_t kLargeInputLength = std::uintmax_t{1} << 30;
constexpr std::uint64_t kWrittenBeforeTheSignal = std::uint64_t{1} << 20;
constexpr auto kDeadline = std::chrono::seconds(20);

// Bytes the process has passed to write calls so far, from /proc/PID/io.
std::uint64_t bytesWritten(pid_t process) {
    std::ifstream io("/proc/" + std::to_string(process) + "/io");
    std::string field;
    std::uint64_t value = 0;
    while (io >> field >> value) {
        if (field == "wchar:") {
            return value;
        }
    }
    return 0;
}

pid_t startPack(const std::string& temporaryFolder) {
    const pid_t child = ::fork();
    if (child == 0) {
        // A shell starts background jobs with SIGINT ignored, and an ignored
        // signal stays ignored in the pack.
        for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP}) {
            ::signal(signalNumber, SIG_DFL);
        }
        ::setenv("TMPDIR", temporaryFolder.c_str(), 1);
        ::execl(TESSORK_TOOL, "tessork", "pack", "game.xq", "large", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return child;
}

// Waits for the child to end, killing it at the deadline; its wait status.
int waitWithDeadline(pid_t child, Clock::time_point deadline) {
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            ADD_FAILURE() << "the pack did not end";
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return status;
}

class InterruptedPack : public InScratchDir, public testing::WithParamInterface<int> {};

TEST_P(InterruptedPack, LeavesTheOldArchiveAndNoTemporaryFile) {
    const int signalNumber = GetParam();
    std::ofstream("game.xq") << "old archive";
    std::ofstream("large");
    std::filesystem::resize_file("large", kLargeInputLength);
    const ScratchDir temporaryFolder;

    const Clock::time_point deadline = Clock::now() + kDeadline;
    const pid_t child = startPack(temporaryFolder.path());
    ASSERT_GT(child, 0);
    while (bytesWritten(child) < kWrittenBeforeTheSignal && Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ::kill(child, signalNumber);
    const int status = waitWithDeadline(child, deadline);

    ASSERT_TRUE(WIFSIGNALED(status)) << "the pack ended before the signal; status " << status;
    EXPECT_EQ(WTERMSIG(status), signalNumber);
    EXPECT_EQ(filesIn("."), (std::vector<std::string>{"game.xq", "large"}));
    EXPECT_TRUE(std::filesystem::is_empty(temporaryFolder.path()));
    std::ifstream archive("game.xq");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(archive), {}), "old archive");
}

INSTANTIATE_TEST_SUITE_P(EachSignal, InterruptedPack,
                         testing::Values(SIGINT, SIGTERM, SIGHUP, SIGKILL),
                         [](const testing::TestParamInfo<int>& tested) {
                             return std::string(sigabbrev_np(tested.param));
                         });

}  // namespace
