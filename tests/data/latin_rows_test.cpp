/*
 * Checks how a text is split into rows and how those rows come out as drawn letters. The first
 * half gives texts with soft hyphens to wholeWordRows and brokenWordRows, compares the lists they
 * return, and then joins the rows again to see that they still read as the text. The second half
 * builds LatinRows from one shared font, letters them around the point (100, 100) and samples the
 * result on a fine grid with inkOf. Sizes, gaps and centring are judged from that sampled ink, so
 * they carry a tolerance in pixels.
 */
#include "latin_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The font is built on the first call and then shared by the tests, which use it only through a
// const reference.
const FontFace& gameFont() {
    static const FontFace font(kGameFontFamily);
    return font;
}

// Narrows each character to one byte, so it suits only plain ASCII text. Soft hyphens have to be
// taken out first where the result must be readable, as the test names do.
std::string ascii(std::u32string_view text) {
    return {text.begin(), text.end()};
}

// A text as the menu keys carry it, a soft hyphen where a word may break.
struct RowsCase {
    std::u32string_view text;
    // Each entry is one complete way to set the text, and the order of the entries counts because
    // the vectors are compared whole.
    std::vector<RowTexts> whole;
    // Empty when the text has no soft hyphen, since a break inside a word needs one.
    std::vector<RowTexts> broken;
};

void PrintTo(const RowsCase& c, std::ostream* os) {
    for (const char32_t letter : c.text) {
        *os << (letter == kSoftHyphen ? '~' : static_cast<char>(letter));
    }
}

// The rows set out again as text: a row ending in a hyphen runs on into the
// next, other rows are parted by a space.
std::u32string readAcross(const RowTexts& rows) {
    // {"CHAL-", "LENGE"} reads back as "CHALLENGE" and {"HOW", "TO"} as "HOW TO". The first row
    // adds no separator because the text is still empty then.
    std::u32string text;
    for (const std::u32string& row : rows) {
        if (!text.empty() && text.back() == U'-') {
            text.pop_back();
        } else if (!text.empty()) {
            text.push_back(U' ');
        }
        text += row;
    }
    return text;
}

std::u32string shownLetters(std::u32string_view text) {
    std::u32string shown(text);
    // Soft hyphens only mark possible breaks, so the text as read has none of them: "CON~TIN~UE"
    // becomes "CONTINUE".
    std::erase(shown, kSoftHyphen);
    return shown;
}

class RowChoices : public testing::TestWithParam<RowsCase> {};

TEST_P(RowChoices, KeepWordsWholeOrBreakThemAtASoftHyphen) {
    EXPECT_EQ(wholeWordRows(GetParam().text), GetParam().whole);
    EXPECT_EQ(brokenWordRows(GetParam().text), GetParam().broken);
}

// Whatever the choice, the rows read as the text: no letter lost, none
// added but a hyphen where a word breaks, and no break without one.
TEST_P(RowChoices, ReadAsTheTextWithAHyphenAtEveryBreak) {
    // Both kinds of choice are gathered into one list so that the same checks run over them.
    std::vector<RowTexts> choices = wholeWordRows(GetParam().text);
    for (const RowTexts& broken : brokenWordRows(GetParam().text)) {
        choices.push_back(broken);
    }
    for (const RowTexts& rows : choices) {
        // A word split without a hyphen fails here, as "CLAS" and "SIC" would read "CLAS SIC". A
        // hyphen after the last row fails too, because no later row takes it away.
        EXPECT_EQ(readAcross(rows), shownLetters(GetParam().text));
        for (const std::u32string& row : rows) {
            EXPECT_EQ(row.find(kSoftHyphen), std::u32string::npos) << ascii(row);
        }
    }
}

// "CONTINUE" has two soft hyphens and so two broken choices, each using one break while the other
// mark vanishes, as in "CONTIN-" and "UE". A break at a space needs no hyphen and therefore
// belongs to the whole-word choices.
INSTANTIATE_TEST_SUITE_P(
    Texts, RowChoices,
    testing::Values(RowsCase{U"MODE", {{U"MODE"}}, {}}, RowsCase{U"BALLOON", {{U"BALLOON"}}, {}},
                    RowsCase{U"CLAS\u00ADSIC", {{U"CLASSIC"}}, {{U"CLAS-", U"SIC"}}},
                    RowsCase{U"CHAL\u00ADLENGE", {{U"CHALLENGE"}}, {{U"CHAL-", U"LENGE"}}},
                    RowsCase{U"CON\u00ADTIN\u00ADUE",
                             {{U"CONTINUE"}},
                             {{U"CON-", U"TINUE"}, {U"CONTIN-", U"UE"}}},
                    RowsCase{U"HOW TO", {{U"HOW TO"}, {U"HOW", U"TO"}}, {}},
                    RowsCase{U"GO ON", {{U"GO ON"}, {U"GO", U"ON"}}, {}}),
    [](const testing::TestParamInfo<RowsCase>& tested) {
        // GoogleTest allows only letters, digits and underscores in these names, and they must
        // differ within the suite. "HOW TO" becomes "HOW_TO".
        std::string name = ascii(shownLetters(tested.param.text));
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// The ink of lettered rows, white on black without relief or shadow.
struct InkBox {
    // The limits start inside out so that the first inked sample sets all four. Without any ink
    // the width stays minus infinity, which the EXPECT_NEAR checks on the size reject.
    double left = std::numeric_limits<double>::infinity();
    double right = -std::numeric_limits<double>::infinity();
    double top = std::numeric_limits<double>::infinity();
    double bottom = -std::numeric_limits<double>::infinity();
    std::vector<bool> inkedLines;  // each quarter-pixel line of y from 0
};

constexpr double kStep = 0.25;
// The sampled square runs from 0 up to 200, so the point (100, 100) lies in its middle. At a step
// of 0.25 that makes 800 lines of 800 samples, and the step adds up without rounding error.
constexpr double kExtent = 200;

InkBox inkOf(const std::vector<Lettering>& rows) {
    InkBox box;
    for (double y = 0; y < kExtent; y += kStep) {
        bool inked = false;
        for (double x = 0; x < kExtent; x += kStep) {
            // A sample counts as ink from half strength upwards. Red alone is enough to test
            // because the ink is white.
            if (overAll(rows, Colour{}, x, y).r < 0.5) {
                continue;
            }
            inked = true;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
        box.inkedLines.push_back(inked);
    }
    return box;
}

// Top and bottom are the same white, so the height of a sample within a letter does not affect the
// threshold in inkOf.
const LetteringStyle kPlainInk = {.inkTop = {1, 1, 1}, .inkBottom = {1, 1, 1}};

struct FitCase {
    RowTexts rows;
    double width;
    double height;
    bool widthBound;  // the rows are as wide as the box, else as high
    double widthScale = 1;
};

void PrintTo(const FitCase& c, std::ostream* os) {
    for (const std::u32string& row : c.rows) {
        *os << ascii(row) << " ";
    }
    *os << "at " << c.widthScale << " of their width in " << c.width << " x " << c.height;
}

class RowsInABox : public testing::TestWithParam<FitCase> {};

TEST_P(RowsInABox, FillItsWidthOrItsHeightCentredOnThePoint) {
    const FitCase& c = GetParam();
    const LatinRows rows(gameFont(), c.rows,
                         {.emboldenEm = 0.05, .rowGapEm = 0.25, .widthScale = c.widthScale});
    // The em size comes from the box alone, and the same rows are then lettered at that size, so
    // the measured ink shows whether the fit was right.
    const double em = rows.fittingEm(c.width, c.height);
    const InkBox ink = inkOf(rows.lettering(em, 100, 100, kPlainInk));
    const double width = ink.right - ink.left;
    const double height = ink.bottom - ink.top;
    constexpr double kEdge = 1.5;  // antialiased edges and mask rounding
    EXPECT_LE(width, c.width + kEdge);
    EXPECT_LE(height, c.height + kEdge);
    // Only the side that limits the size has to be filled. "EL" in 160 x 30 must be about 30 high,
    // while its width need only stay within 160 plus the tolerance.
    EXPECT_NEAR(c.widthBound ? width : height, c.widthBound ? c.width : c.height, kEdge);
    EXPECT_NEAR((ink.left + ink.right) / 2, 100, kEdge);
    EXPECT_NEAR((ink.top + ink.bottom) / 2, 100, kEdge);
}

// The largest box side is 160, which around 100 spans 20 to 180, so rows that fit stay well inside
// the sampled square.
INSTANTIATE_TEST_SUITE_P(Boxes, RowsInABox,
                         testing::Values(FitCase{{U"LENGE"}, 100, 100, true},
                                         FitCase{{U"EL"}, 160, 30, false},
                                         FitCase{{U"CHAL", U"LENGE"}, 100, 100, true},
                                         FitCase{{U"HOW", U"TO"}, 160, 60, false},
                                         FitCase{{U"CLASSIC"}, 100, 100, true, 0.6},
                                         FitCase{{U"CHAL-", U"LENGE"}, 100, 100, true, 0.6}));

TEST(LatinRows, StandOneAboveTheOtherWithAGapBetween) {
    // At 40 pixels to the em, a gap of 0.3 em is 12 pixels, or 48 sampled lines.
    const LatinRows rows(gameFont(), {U"HOW", U"TO"}, {.rowGapEm = 0.3});
    const InkBox ink = inkOf(rows.lettering(40, 100, 100, kPlainInk));
    // From the top of the ink: lines with ink, then a gap, then ink again.
    const auto first = ink.inkedLines.begin() + static_cast<std::ptrdiff_t>(ink.top / kStep);
    // The search goes from the first inked line to the first empty one, then to the next inked
    // one. The distance between the last two is the gap in lines, which kStep turns into pixels.
    const auto gap = std::find(first, ink.inkedLines.end(), false);
    const auto second = std::find(gap, ink.inkedLines.end(), true);
    ASSERT_NE(second, ink.inkedLines.end()) << "one row only";
    EXPECT_NEAR(static_cast<double>(second - gap) * kStep, 0.3 * 40, 1.5) << "the gap";
    // The inner search finds where the second row ends, and the outer one must then reach the end
    // without meeting ink again.
    EXPECT_EQ(std::find(std::find(second, ink.inkedLines.end(), false), ink.inkedLines.end(), true),
              ink.inkedLines.end())
        << "a third row";
}

TEST(LatinRows, SetLettersAtTheFontsAdvancesPlusTheTracking) {
    // Measuring the same letters twice and subtracting cancels their own widths, leaving just the
    // tracking: 3 x 0.25 x 40 = 30 pixels.
    const auto widthOf = [](double trackingEm) {
        const LatinRows rows(gameFont(), {U"IIII"}, {.trackingEm = trackingEm});
        const InkBox ink = inkOf(rows.lettering(40, 100, 100, kPlainInk));
        return ink.right - ink.left;
    };
    // Three spaces between four letters.
    EXPECT_NEAR(widthOf(0.25) - widthOf(0), 3 * 0.25 * 40, 1.0);
}

}  // namespace
