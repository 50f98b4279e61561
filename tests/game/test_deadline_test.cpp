#include "test_deadline.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

TEST(TestDeadlineDeathTest, EndsATestStillRunningAtItsDeadline) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Were the deadline missed, the sleep would end and the statement return.
    EXPECT_EXIT(
        {
            const TestDeadline deadline(std::chrono::seconds(1));
            std::this_thread::sleep_for(std::chrono::seconds(20));
        },
        ::testing::ExitedWithCode(EXIT_FAILURE), "still running after its deadline of 1 s");
}

}  // namespace
