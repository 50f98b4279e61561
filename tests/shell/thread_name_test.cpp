#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>

#include "shell/platform/platform.h"

namespace {

// Linux shows a thread's name in /proc, as ps and top read it.
std::string nameOfThisThread() {
    std::ifstream comm("/proc/thread-self/comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

TEST(ThreadName, TheCallingThreadTakesTheName) {
    std::string before;
    std::string after;
    std::thread named([&before, &after] {
        before = nameOfThisThread();
        platform::nameCurrentThread("calvex-timer");
        after = nameOfThisThread();
    });
    named.join();
    EXPECT_NE(before, "calvex-timer");
    EXPECT_EQ(after, "calvex-timer");
}

}  // namespace
