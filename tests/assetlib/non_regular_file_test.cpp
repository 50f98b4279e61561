// Every entry point that reads a file by path refuses what is not a regular file, at once: a FIFO
// with no writer (whose open would wait for one) and a device.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <string>

#include "in_scratch_dir.h"
#include "tessork.h"

namespace {

using namespace std::chrono_literals;

// How long a refusal may take before the call counts as stuck; it should be immediate.
constexpr auto kDeadline = 10s;

struct EntryPoint {
    const char* name;
    // True when the entry point refused path as it should.
    std::function<bool(const std::string& path)> refuses;
};

void PrintTo(const EntryPoint& entry, std::ostream* out) {
    *out << entry.name;
}

std::vector<EntryPoint> entryPoints() {
    return {
        {"ReadXQ",
         [](const std::string& path) {
             Blob out{nullptr, 0};
             return ReadXQ(path.c_str(), "entry", &out) == TESSORK_XQ_INVALID;
         }},
        {"MDFile",
         [](const std::string& path) {
             return std::string(MDFile(path.c_str())) == TESSORK_OPEN_ERROR;
         }},
        {"MDFileH",
         [](const std::string& path) {
             return std::string(MDFileH(path.c_str(), 0)) == TESSORK_OPEN_ERROR;
         }},
        {"PackMOXI",
         [](const std::string& path) {
             return PackMOXI("out.moxi", path.c_str(), 1) == TESSORK_PACK_INPUT_ERROR;
         }},
        {"PackXQ",
         [](const std::string& path) {
             return PackXQ("out.xq", path.c_str()) == TESSORK_PACK_INPUT_ERROR;
         }},
    };
}

class NonRegularFile : public InScratchDir, public testing::WithParamInterface<EntryPoint> {};

TEST_P(NonRegularFile, AFifoWithoutWriterIsRefusedWithoutWaiting) {
    ASSERT_EQ(::mkfifo("fifo", 0600), 0);
    const std::string fifo = (scratch() / "fifo").string();
    std::future<bool> refused = std::async(std::launch::async, GetParam().refuses, fifo);
    if (refused.wait_for(kDeadline) == std::future_status::timeout) {
        ADD_FAILURE() << GetParam().name << " waits on a FIFO";
        // Writers that come and go let the stuck open and reads end, so the thread finishes.
        const auto giveUp = std::chrono::steady_clock::now() + kDeadline;
        while (refused.wait_for(10ms) == std::future_status::timeout) {
            if (std::chrono::steady_clock::now() > giveUp) {
                // The thread cannot be stopped, and its future would wait for it.
                std::fprintf(stderr, "%s is stuck on a FIFO even with writers\n", GetParam().name);
                std::_Exit(EXIT_FAILURE);
            }
            const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) {
                ::close(writer);
            }
        }
    }
    EXPECT_TRUE(refused.get());
}

// /dev/null reads as empty, so only the type check tells it from an empty file.
TEST_P(NonRegularFile, ADeviceIsRefused) {
    EXPECT_TRUE(GetParam().refuses("/dev/null"));
}

INSTANTIATE_TEST_SUITE_P(EntryPoints, NonRegularFile, testing::ValuesIn(entryPoints()),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
