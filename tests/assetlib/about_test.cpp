/*
 * Checks that Tessork() returns 0 with both display variables unset, and that nTessork is zero.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "tessork.h"

namespace {

TEST(AboutBox, WithoutADisplayTessorkAnswersZeroAtOnce) {
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    EXPECT_EQ(Tessork(), 0);
    ::setenv("DISPLAY", "", 1);
    EXPECT_EQ(Tessork(), 0);
}

TEST(AboutBox, NTessorkIsZero) {
    EXPECT_EQ(nTessork, 0);
}

}  // namespace
