// The English help screen is the Chinese one with other words: the two
// frames differ only on the text lines, the same lines in the same places,
// and the showcase piece and everything else keep every pixel.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "gl_test_window.h"
#include "sample_screens.h"
#include "shell/frame/help_lines.h"
#include "shell/frame/scene.h"
#include "shell/texts/language.h"

namespace {

using Pixels = std::vector<std::uint8_t>;

constexpr int kWidth = 800;
constexpr int kHeight = 600;
// The text plane 10 units in front of the eye, seen at 45 degrees: its
// half height in units.
const double kHalfHeight = 10.0 * std::tan(22.5 * 3.14159265358979 / 180.0);

Pixels helpFrameIn(Language language) {
    setInterfaceLanguage(language);
    glColor3f(1.0f, 1.0f, 1.0f);
    drawFrameOf(helpState());
    Pixels pixels = readFramePixels();
    setInterfaceLanguage(Language::Chinese);
    return pixels;
}

// Rows of pixels (from the bottom, as OpenGL counts them) that a help line
// may ink: from its baseline up by the font's height, and a little below
// for descenders.
std::vector<bool> textRows() {
    std::vector<bool> rows(kHeight, false);
    for (const HelpLine& line : helpLinesOf(Language::Chinese, PlayerKeys{}, false)) {
        const int baseline =
            static_cast<int>(std::lround((line.y + kHalfHeight) / (2.0 * kHalfHeight) * kHeight));
        for (int row = baseline - 5; row <= baseline + 16; ++row) {
            if (row >= 0 && row < kHeight) {
                rows[static_cast<std::size_t>(row)] = true;
            }
        }
    }
    return rows;
}

class HelpFrames : public testing::Test {
  protected:
    static void SetUpTestSuite() { prepareUntexturedRenderer(); }
};

TEST_F(HelpFrames, InEnglishDifferOnlyOnTheTextLines) {
    const Pixels chinese = helpFrameIn(Language::Chinese);
    const Pixels english = helpFrameIn(Language::English);
    const std::vector<bool> rows = textRows();
    int differing = 0;
    int outsideText = 0;
    for (int row = 0; row < kHeight; ++row) {
        for (int column = 0; column < kWidth; ++column) {
            const std::size_t at = (static_cast<std::size_t>(row) * kWidth + column) * 3;
            const bool differs = chinese[at] != english[at] || chinese[at + 1] != english[at + 1] ||
                                 chinese[at + 2] != english[at + 2];
            differing += differs ? 1 : 0;
            outsideText += differs && !rows[static_cast<std::size_t>(row)] ? 1 : 0;
        }
    }
    EXPECT_GT(differing, 3000) << "the English lines are drawn";
    EXPECT_EQ(outsideText, 0) << "pixels changed away from the text lines";
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new GlTestWindow);
    return RUN_ALL_TESTS();
}
