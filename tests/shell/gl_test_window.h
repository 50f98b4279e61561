// A hidden 800 x 600 window with a current OpenGL context for the whole test
// program, made through the platform port as the game makes its own.
#pragma once

#include <gtest/gtest.h>

class GlTestWindow : public ::testing::Environment {
  public:
    void SetUp() override;
    void TearDown() override;
};

// Where a point given in eye coordinates lands in window pixels (x from the
// left, y from the bottom) through the current projection and viewport.
struct WindowPoint {
    double x, y;
};
WindowPoint projectEyePoint(double x, double y, double z);
