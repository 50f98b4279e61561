// The 4:3 rectangle the scene is drawn in, and the text size that goes with
// it, for drawables of many shapes.
#include "shell/frame/scene_layout.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct LayoutCase {
    int width;
    int height;
    SceneLayout expected;
};

void PrintTo(const LayoutCase& layoutCase, std::ostream* out) {
    *out << layoutCase.width << "x" << layoutCase.height;
}

class SceneLayouts : public testing::TestWithParam<LayoutCase> {};

TEST_P(SceneLayouts, FitTheLargestCentredFourByThreeRectangle) {
    const SceneLayout layout = layoutScene(GetParam().width, GetParam().height);
    const SceneLayout& expected = GetParam().expected;
    EXPECT_EQ(layout.x, expected.x);
    EXPECT_EQ(layout.y, expected.y);
    EXPECT_EQ(layout.width, expected.width);
    EXPECT_EQ(layout.height, expected.height);
    EXPECT_DOUBLE_EQ(layout.scale, expected.scale);
}

INSTANTIATE_TEST_SUITE_P(Drawables, SceneLayouts,
                         testing::Values(
                             // The game's own window: the whole of it, unscaled.
                             LayoutCase{800, 600, {0, 0, 800, 600, 1.0}},
                             LayoutCase{1600, 1200, {0, 0, 1600, 1200, 2.0}},
                             // Wide screens: bars at the sides.
                             LayoutCase{1920, 1080, {240, 0, 1440, 1080, 1.8}},
                             LayoutCase{3840, 2160, {480, 0, 2880, 2160, 3.6}},
                             LayoutCase{2560, 1440, {320, 0, 1920, 1440, 2.4}},
                             // Tall ones: bars above and below.
                             LayoutCase{800, 1000, {0, 200, 800, 600, 1.0}},
                             LayoutCase{1080, 1920, {0, 555, 1080, 810, 1.35}},
                             // Sizes that do not divide evenly round to the nearest pixel and
                             // leave the odd pixel of a bar on the far side.
                             LayoutCase{1001, 600, {100, 0, 800, 600, 1.0}},
                             LayoutCase{801, 601, {0, 0, 801, 601, 601.0 / 600.0}},
                             LayoutCase{1000, 601, {99, 0, 801, 601, 601.0 / 600.0}},
                             // 602 x 4 / 3 is 802.67: the wide branch rounds up too.
                             LayoutCase{1000, 602, {98, 0, 803, 602, 602.0 / 600.0}},
                             LayoutCase{100, 1, {49, 0, 1, 1, 1.0 / 600.0}},
                             // A minimised window has nothing to draw into.
                             LayoutCase{800, 0, {0, 0, 0, 0, 0.0}},
                             LayoutCase{0, 0, {0, 0, 0, 0, 0.0}}));

struct FontCase {
    int height;
    double scale;
    int expected;
};

class ScaledFontHeights : public testing::TestWithParam<FontCase> {};

TEST_P(ScaledFontHeights, RoundToWholePixelsAndKeepTheSign) {
    EXPECT_EQ(scaledFontHeight(GetParam().height, GetParam().scale), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledFontHeights,
                         testing::Values(FontCase{-14, 1.0, -14}, FontCase{-14, 2.0, -28},
                                         FontCase{-14, 1.8, -25}, FontCase{-14, 3.6, -50},
                                         FontCase{-14, 1.35, -19}, FontCase{14, 0.5, 7},
                                         FontCase{-14, 0.01, -1}, FontCase{-14, 0.0, -1}));

}  // namespace
