/*
 * Checks that Tessork returns 0 with WAYLAND_DISPLAY unset and DISPLAY first unset, then empty,
 * and that nTessork is 0.
 */
#include <gtest/gtest.h>

#include <optional>

#include "scoped_environment.h"
#include "tessork.h"

namespace {

TEST(AboutBox, WithoutADisplayTessorkAnswersZeroAtOnce) {
    ScopedEnvironment environment;
    environment.set("DISPLAY", std::nullopt);
    environment.set("WAYLAND_DISPLAY", std::nullopt);
    EXPECT_EQ(Tessork(), 0);
    environment.set("DISPLAY", "");
    EXPECT_EQ(Tessork(), 0);
}

TEST(AboutBox, NTessorkIsZero) {
    EXPECT_EQ(nTessork, 0);
}

}  // namespace
