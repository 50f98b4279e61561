/*
 * Draws one character at a time over a plain background and samples single points to check ink,
 * shadow and colour gradient. The characters are chosen for their shape: a horizontal or vertical
 * stroke puts known ink at known coordinates. Points that nothing should touch are compared
 * exactly, the others within a margin.
 */
#include "lettering.h"

#include <gtest/gtest.h>

namespace {

// The ink has no blue and the background has plenty, so a drop in blue shows ink or shadow.
constexpr Colour kBackground = {0.2, 0.4, 0.6};
constexpr Colour kInk = {1.0, 0.0, 0.0};

const FontFace& gameFont() {
    static const FontFace font(kGameFontFamily);
    return font;
}

// A 60-pixel character centred on 50, 50, so 20 and 80 are the upper and lower edges of its em.
Lettering letteringOfOne(char32_t character, LetteringStyle style) {
    return Lettering({GlyphStamp(gameFont(), character, 60, 50, 50)}, style, 20, 80);
}

TEST(Lettering, LeavesTheBackgroundAloneAwayFromTheCharacters) {
    const Lettering lettering = letteringOfOne(U'口', {.inkTop = kInk,
                                                       .inkBottom = kInk,
                                                       .relief = 1,
                                                       .shadowOpacity = 0.8,
                                                       .shadowOffset = 2,
                                                       .shadowBlur = 2});
    const Colour far = lettering.over(kBackground, 5, 5);
    EXPECT_DOUBLE_EQ(far.r, kBackground.r);
    EXPECT_DOUBLE_EQ(far.g, kBackground.g);
    EXPECT_DOUBLE_EQ(far.b, kBackground.b);
}

TEST(Lettering, InksTheStrokesAndShadowsBesideThem) {
    // 一 is a single horizontal stroke through the centre.
    const Lettering lettering = letteringOfOne(U'一', {.inkTop = kInk,
                                                       .inkBottom = kInk,
                                                       .shadowOpacity = 1.0,
                                                       .shadowOffset = 4,
                                                       .shadowBlur = 1});
    const Colour stroke = lettering.over(kBackground, 50, 50);
    EXPECT_NEAR(stroke.r, 1.0, 1e-6);
    EXPECT_NEAR(stroke.g, 0.0, 1e-6);
    // The shadow falls below the stroke, not above it.
    const Colour below = lettering.over(kBackground, 54, 56);
    // Both samples lie 6 pixels from the centre line, one on each side, so only the shadow's
    // direction can make them differ.
    const Colour above = lettering.over(kBackground, 54, 44);
    EXPECT_LT(below.b, kBackground.b * 0.8);
    EXPECT_DOUBLE_EQ(above.b, kBackground.b);
}

TEST(Lettering, ShadesTheInkFromTopToBottom) {
    const Colour top = {1, 1, 1};
    const Colour bottom = {0, 0, 0};
    // Style fields not named here keep their defaults.
    const Lettering lettering = letteringOfOne(U'丨', {.inkTop = top, .inkBottom = bottom});
    const double upper = lettering.over(kBackground, 50, 30).r;
    const double lower = lettering.over(kBackground, 50, 70).r;
    // A linear blend from 20 to 80 would give about 0.83 and 0.17, well over the required gap.
    EXPECT_GT(upper, lower + 0.4);
}

}  // namespace
