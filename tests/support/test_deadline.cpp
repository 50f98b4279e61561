/*
 * Starts a thread that waits on a condition variable until the destructor reports the test done or
 * the limit passes, and in the second case ends the whole program.
 */
#include "test_deadline.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string currentTestName() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return test != nullptr ? std::string(test->test_suite_name()) + "." + test->name()
                           : std::string("a test");
}

}  // namespace

TestDeadline::TestDeadline(std::chrono::seconds limit)
    : watch_([this, limit, name = currentTestName()] {
          std::unique_lock lock(mutex_);
          if (!finished_.wait_for(lock, limit, [this] { return done_; })) {
              std::fprintf(stderr, "%s is still running after its deadline of %lld s\n",
                           name.c_str(), static_cast<long long>(limit.count()));
              std::fflush(stderr);
              // Runs no destructors or exit handlers, which could wait for the stuck threads. It
              // need not write out buffered output, hence the flush before it.
              std::_Exit(EXIT_FAILURE);
          }
      }) {}

TestDeadline::~TestDeadline() {
    {
        const std::lock_guard lock(mutex_);
        done_ = true;
    }
    finished_.notify_one();
    watch_.join();
}
