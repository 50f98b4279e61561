/*
 * Measures how characters of the game's font turn into ink, from looking the font up, through the
 * masks and advances FontFace gives, to GlyphStamp, which sets a glyph at a point or on a baseline
 * and tells its coverage at fractional positions. Every test but the one for a missing family
 * shares the face held by gameFont(). Nothing is compared with stored pictures: the tests sum
 * coverage and check sizes and positions within tolerances that leave room for rasterising. Stamps
 * are sampled at half or quarter pixels, so their sums count samples and not pixels.
 */
#include "font_face.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "glyph_stamp.h"
#include "mask_ink.h"

namespace {

// Loaded at the first call, so a font that is not installed fails the tests that ask for it and
// not the start of the program. If the constructor throws, the next call tries again.
const FontFace& gameFont() {
    static const FontFace font(kGameFontFamily);
    return font;
}

TEST(FontFace, FindsTheGameFontThroughFontconfig) {
    EXPECT_NE(gameFont().filePath().find("wqy-zenhei"), std::string::npos) << gameFont().filePath();
}

TEST(FontFace, RefusesAFamilyThatIsNotInstalledAndNamesIt) {
    try {
        // Fontconfig answers an unknown family with its closest match and not with an error, so
        // the constructor has to notice the substitute itself.
        const FontFace missing("Calvex No Such Family");
        FAIL() << "fontconfig's fallback " << missing.filePath() << " was taken";
    } catch (const FontError& error) {
        EXPECT_NE(std::string(error.what()).find("Calvex No Such Family"), std::string::npos)
            << error.what();
    }
}

struct GlyphCase {
    char32_t character;
    int pixelSize;
};

// std::hex stays in force on the stream, so std::dec must come before the size: the case of 7
// prints as "U+37 at 80 px".
void PrintTo(const GlyphCase& c, std::ostream* os) {
    *os << "U+" << std::hex << static_cast<std::uint32_t>(c.character) << std::dec << " at "
        << c.pixelSize << " px";
}

class FontGlyph : public testing::TestWithParam<GlyphCase> {};

TEST_P(FontGlyph, IsAnAntialiasedInkBoxAboutTheSizeOfTheEm) {
    const GlyphCase c = GetParam();
    const CoverageMask glyph = gameFont().glyph(c.character, c.pixelSize, 0);
    // The lower bound is loose enough for a narrow digit: 7 at 80 px needs only more than 26
    // columns.
    EXPECT_GT(glyph.width(), c.pixelSize / 3);
    EXPECT_LE(glyph.width(), c.pixelSize + 2);
    EXPECT_GT(glyph.height(), c.pixelSize / 2);
    EXPECT_LE(glyph.height(), c.pixelSize + 2);
    int partial = 0;
    for (int y = 0; y < glyph.height(); ++y) {
        for (int x = 0; x < glyph.width(); ++x) {
            partial += glyph.at(x, y) > 0.05 && glyph.at(x, y) < 0.95;
        }
    }
    EXPECT_GT(partial, 0) << "no antialiased edge pixels";
    // The mean coverage of the box: near 0 would be an almost blank glyph, near 1 a solid block.
    const double ink = totalInk(glyph) / (glyph.width() * glyph.height());
    EXPECT_GT(ink, 0.1);
    EXPECT_LT(ink, 0.9);
}

INSTANTIATE_TEST_SUITE_P(LabelsDigitsAndMenus, FontGlyph,
                         testing::Values(GlyphCase{U'等', 64}, GlyphCase{U'级', 100},
                                         GlyphCase{U'7', 80}, GlyphCase{U'模', 46},
                                         GlyphCase{U'帮', 200}));

TEST(FontFace, EmboldeningThickensTheStrokes) {
    const double plain = totalInk(gameFont().glyph(U'等', 80, 0));
    const double bold = totalInk(gameFont().glyph(U'等', 80, 3));
    EXPECT_GT(bold, plain * 1.15);
}

// H stands on the baseline between its side bearings and rises about three
// quarters of the em; p hangs below the baseline.
TEST(FontFace, PlacesALetterOnItsBaselineWithinItsAdvance) {
    const FontFace::PlacedGlyph h = gameFont().placedGlyph(U'H', 100, 0);
    // top is measured upwards from the baseline, so top less the height is where the mask's lower
    // edge lies: about 0 for H, negative for the p below.
    EXPECT_NEAR(h.top - h.mask.height(), 0, 1);
    EXPECT_GT(h.top, 60);
    EXPECT_LT(h.top, 85);
    EXPECT_GT(h.left, 0);
    EXPECT_LT(h.left + h.mask.width(), h.advance);
    EXPECT_GT(h.advance, 50);
    EXPECT_LT(h.advance, 100);
    const FontFace::PlacedGlyph p = gameFont().placedGlyph(U'p', 100, 0);
    EXPECT_LT(p.top - p.mask.height(), -10);
}

TEST(FontFace, EmboldeningWidensTheAdvanceByItsStrength) {
    const FontFace::PlacedGlyph plain = gameFont().placedGlyph(U'E', 100, 0);
    const FontFace::PlacedGlyph bold = gameFont().placedGlyph(U'E', 100, 6);
    // The advance is fractional and can be held to a hundredth, while a mask has whole columns and
    // may round by one.
    EXPECT_NEAR(bold.advance - plain.advance, 6, 0.01);
    EXPECT_NEAR(bold.mask.width() - plain.mask.width(), 6, 1);
}

// A condensed letter keeps its height and narrows, ink and advance alike.
TEST(FontFace, CondensesALetterToTheGivenWidth) {
    const FontFace::PlacedGlyph plain = gameFont().placedGlyph(U'E', 100, 0);
    const FontFace::PlacedGlyph condensed = gameFont().placedGlyph(U'E', 100, 0, 0.6);
    EXPECT_EQ(condensed.top, plain.top);
    EXPECT_EQ(condensed.mask.height(), plain.mask.height());
    EXPECT_NEAR(condensed.mask.width(), plain.mask.width() * 0.6, 2);
    EXPECT_NEAR(condensed.advance, plain.advance * 0.6, 0.01);
}

TEST(FontFace, ReportsACharacterItCannotDraw) {
    EXPECT_THROW(gameFont().glyph(U'\U0010FFFD', 64, 0), FontError);
}

TEST(GlyphStamp, CentresTheInkOnTheGivenPoint) {
    const GlyphStamp stamp(gameFont(), U'口', 40, 70, 30);
    double sum = 0;
    double sumX = 0;
    double sumY = 0;
    // The sampled square, 40 to 100 by 0 to 60, is centred on the stamp's point (70, 30), so the
    // window itself does not pull the centre of the ink to one side.
    for (double y = 0; y < 60; y += 0.25) {
        for (double x = 40; x < 100; x += 0.25) {
            const double c = stamp.coverage(x, y);
            sum += c;
            sumX += c * x;
            sumY += c * y;
        }
    }
    ASSERT_GT(sum, 0);
    EXPECT_NEAR(sumX / sum, 70, 1.5);
    EXPECT_NEAR(sumY / sum, 30, 1.5);
    // Far outside the glyph the coverage must be plain 0.
    EXPECT_EQ(stamp.coverage(10, 30), 0);
}

TEST(GlyphStamp, SetOnABaselineStandsOnItRightOfThePen) {
    const GlyphStamp stamp = GlyphStamp::onBaseline(gameFont(), U'H', 40, 20, 60);
    double onTheLine = 0;
    for (double x = 0; x < 60; x += 0.25) {
        // y grows downwards, so 61 lies just under the baseline at 60 and 59.5 just above it.
        EXPECT_EQ(stamp.coverage(x, 61), 0) << "below the baseline at x = " << x;
        onTheLine += stamp.coverage(x, 59.5);
    }
    // At four samples to a pixel, a sum of 4 is one pixel's width of full ink.
    EXPECT_GT(onTheLine, 4) << "no foot on the baseline";
    for (double y = 20; y < 60; y += 0.25) {
        EXPECT_EQ(stamp.coverage(19.75, y), 0) << "left of the pen at y = " << y;
    }
}

TEST(GlyphStamp, BlurringSpreadsTheInkButKeepsItsAmount) {
    const GlyphStamp sharp(gameFont(), U'一', 40, 50, 50, 0, 2);
    const GlyphStamp soft = sharp.blurred(3);
    double sharpSum = 0;
    double softSum = 0;
    double softAbove = 0;
    // Both stamps are summed over the same grid, so the sums compare directly. The window reaches
    // 30 px from the centre to take in the blurred rim, since ink spread beyond it would count as
    // lost.
    for (double y = 20; y < 80; y += 0.5) {
        for (double x = 20; x < 80; x += 0.5) {
            sharpSum += sharp.coverage(x, y);
            softSum += soft.coverage(x, y);
        }
    }
    // The horizontal stroke of 一 is a few pixels tall; the blur reaches
    // well above it where the sharp glyph has no ink.
    for (double x = 40; x < 60; x += 0.5) {
        EXPECT_EQ(sharp.coverage(x, 42), 0);
        softAbove += soft.coverage(x, 42);
    }
    EXPECT_NEAR(softSum, sharpSum, sharpSum * 0.02);
    EXPECT_GT(softAbove, 0);
}

}  // namespace
