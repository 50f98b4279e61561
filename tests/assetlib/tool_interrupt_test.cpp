// tessork pack interrupted by a signal halfway through a large input leaves
// the old archive as it was and no file behind, neither beside the archive
// nor in the temporary folder. The pack runs traced, stopped once it has
// written half the input, and the signal comes there: however fast the pack
// runs, it is halfway when the signal arrives.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>
#include <thread>

#include "in_scratch_dir.h"
#include "scoped_environment.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uintmax_t kInputLength = std::uintmax_t{64} << 20;
constexpr auto kDeadline = std::chrono::seconds(60);

// Starts the pack of the file "large" into "game.xq", traced by this
// process: it stops at its start, and at each system call once resumed. The
// child inherits TMPDIR, set here before the fork.
pid_t startTracedPack(const std::string& temporaryFolder) {
    ScopedEnvironment environment;
    environment.set("TMPDIR", temporaryFolder);
    const pid_t child = ::fork();
    if (child == 0) {
        // A shell starts background jobs with SIGINT ignored, and an ignored
        // signal stays ignored in the pack.
        for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP}) {
            ::signal(signalNumber, SIG_DFL);
        }
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) {
            ::_exit(126);
        }
        ::execl(TESSORK_TOOL, "tessork", "pack", "game.xq", "large", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return child;
}

// ptrace takes options, a signal to deliver or a length in its argument
// typed as an address.
void* ptraceValue(std::uintptr_t value) {
    return reinterpret_cast<void*>(value);  // NOLINT(performance-no-int-to-ptr): ptrace's interface
}

// Resumes the traced pack from system call to system call until it is about
// to write past half of the input into its new archive, and leaves it
// stopped there; false when it ended, or could not be traced, first.
bool stopHalfwayThroughTheWrites(pid_t child) {
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) {
        return false;  // no stop at its start: it ended before it could run
    }
    ::ptrace(PTRACE_SETOPTIONS, child, nullptr,
             ptraceValue(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL));
    std::uint64_t written = 0;
    int signalToPass = 0;
    for (;;) {
        if (::ptrace(PTRACE_SYSCALL, child, nullptr,
                     ptraceValue(static_cast<std::uintptr_t>(signalToPass))) != 0 ||
            ::waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) {
            return false;
        }
        signalToPass = 0;
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            signalToPass = WSTOPSIG(status);  // a signal of its own, handed on
            continue;
        }
        __ptrace_syscall_info call{};
        ::ptrace(PTRACE_GET_SYSCALL_INFO, child, ptraceValue(sizeof call), &call);
        if (call.op == PTRACE_SYSCALL_INFO_ENTRY && call.entry.nr == SYS_pwrite64) {
            written += call.entry.args[2];
            if (written >= kInputLength / 2) {
                return true;
            }
        }
    }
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
    std::ofstream("large").close();
    std::filesystem::resize_file("large", kInputLength);
    const ScratchDir temporaryFolder;

    const Clock::time_point deadline = Clock::now() + kDeadline;
    const pid_t child = startTracedPack(temporaryFolder.path());
    ASSERT_GT(child, 0);
    const bool halfway = stopHalfwayThroughTheWrites(child);
    // The signal waits while the pack is stopped, and comes once it goes on
    // untraced.
    ::kill(child, signalNumber);
    ::ptrace(PTRACE_DETACH, child, nullptr, nullptr);
    const int status = waitWithDeadline(child, deadline);

    ASSERT_TRUE(halfway) << "the pack was not stopped halfway; status " << status
                         << " (exit status 126: the system lets no process be traced)";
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
