// The interface language changes the lettered pictures and nothing else:
// frames of the menu and of play, drawn with the built data.xq in Chinese
// and in English, differ only inside the screen boxes of the menu items'
// tiles and of the level label's cubes, and differ inside each of them;
// and the English letters stand high enough there to be read. Every frame
// is also saved as a PNG file in this test's folder, for a person to look
// the English tiles over where the game shows them.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "gl_test_window.h"
#include "sample_screens.h"
#include "saved_frame.h"
#include "shell/frame/renderer_assets.h"
#include "shell/frame/scene.h"
#include "shell/program/game_window.h"
#include "shell/texts/language.h"

namespace {

constexpr int kWidth = kClientWidth;
constexpr int kHeight = kClientHeight;

// Window pixels, x from the left and y from the bottom, both ends included.
struct ScreenBox {
    int left;
    int bottom;
    int right;
    int top;

    bool contains(int x, int y) const { return x >= left && x <= right && y >= bottom && y <= top; }
};

struct Point3 {
    double x, y, z;
};

// Where a cube of edge 2 centred at this eye point lands: the box round its
// eight corners as projected, a pixel wider each way for the edges' blend.
ScreenBox screenBoxOfCube(Point3 centre) {
    double left = kWidth, bottom = kHeight, right = 0, top = 0;
    for (const int dx : {-1, 1}) {
        for (const int dy : {-1, 1}) {
            for (const int dz : {-1, 1}) {
                const WindowPoint corner =
                    projectEyePoint(centre.x + dx, centre.y + dy, centre.z + dz);
                left = std::min(left, corner.x);
                right = std::max(right, corner.x);
                bottom = std::min(bottom, corner.y);
                top = std::max(top, corner.y);
            }
        }
    }
    return {static_cast<int>(std::floor(left)) - 1, static_cast<int>(std::floor(bottom)) - 1,
            static_cast<int>(std::ceil(right)) + 1, static_cast<int>(std::ceil(top)) + 1};
}

// A lettered tile where the frame shows it: the eye point of its cube, the
// part of its 128-pixel picture inside the frame or rim, where the letters
// stand, and the least height of the English letters in window pixels.
struct LetteredCube {
    Point3 centre;
    int insetX;
    int insetY;
    int legibleHeight;
};

// Keys of about 57 pixels, inside their rims, and the label's cubes inside
// their frames: about 25 pixels in play, where the Chinese characters stand
// 15 or 16 pixels high, and about 23 behind the menu, where they stand 14.
LetteredCube menuKey(double x, double y) {
    return {{x, y, -25}, 13, 24, 11};
}
LetteredCube labelCube(double x, double z, int legibleHeight) {
    return {{x, 6, z}, 17, 17, legibleHeight};
}

struct LetteredScreen {
    std::string name;
    GameState state;
    std::vector<LetteredCube> letteredCubes;
};

void PrintTo(const LetteredScreen& screen, std::ostream* os) {
    *os << screen.name;
}

// The menu over the board, every item shown and the board facing the eye,
// and the board in play; the label stands at (-13, -14) and (-9, -14) from
// the board origin, which the menu moves from (-5, 20, -60) to (7, 20, -65).
std::vector<LetteredScreen> letteredScreens() {
    GameState menu = playState();
    menu.menuVisible = true;
    menu.menuBlink = {true, true, true, true};
    menu.sceneSpin = 0;
    std::vector<LetteredCube> menuCubes = {labelCube(-6, -65, 10), labelCube(-2, -65, 10)};
    for (int item = 1; item <= 4; ++item) {
        menuCubes.push_back(menuKey(-10, 8.0 - 3 * item));
        menuCubes.push_back(menuKey(-8, 8.0 - 3 * item));
    }
    return {{"menu", menu, menuCubes},
            {"play", playState(), {labelCube(-18, -60, 11), labelCube(-14, -60, 11)}}};
}

using Pixels = std::vector<std::uint8_t>;

Pixels frameIn(Language language, const GameState& state) {
    setInterfaceLanguage(language);
    drawFrameOf(state);
    glFinish();
    Pixels pixels(static_cast<std::size_t>(kWidth) * kHeight * 3);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

class LetteredTilesFrame : public testing::TestWithParam<LetteredScreen> {
  protected:
    static void SetUpTestSuite() { ASSERT_TRUE(prepareRenderer(CALVEX_DATA_ARCHIVE)); }
    void TearDown() override { setInterfaceLanguage(Language::Chinese); }
};

TEST_P(LetteredTilesFrame, DiffersBetweenTheLanguagesOnlyOnTheLetteredTiles) {
    const LetteredScreen& screen = GetParam();
    std::vector<ScreenBox> boxes;
    for (const LetteredCube& cube : screen.letteredCubes) {
        boxes.push_back(screenBoxOfCube(cube.centre));
    }
    const Pixels chinese = frameIn(Language::Chinese, screen.state);
    const Pixels english = frameIn(Language::English, screen.state);
    saveFrame(chinese, kWidth, kHeight, screen.name + "-chinese");
    saveFrame(english, kWidth, kHeight, screen.name + "-english");
    std::vector<int> differingInBox(boxes.size(), 0);
    int differingElsewhere = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * kWidth + x) * 3;
            if (std::equal(&chinese[at], &chinese[at] + 3, &english[at])) {
                continue;
            }
            bool inABox = false;
            for (std::size_t b = 0; b < boxes.size(); ++b) {
                if (boxes[b].contains(x, y)) {
                    ++differingInBox[b];
                    inABox = true;
                }
            }
            if (!inABox) {
                ++differingElsewhere;
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") differs outside the tiles";
            }
            if (differingElsewhere > 5) {
                return;
            }
        }
    }
    // A tile of about 55 pixels, or a label cube of about 25, has its
    // lettering over some hundreds of them.
    for (std::size_t b = 0; b < boxes.size(); ++b) {
        EXPECT_GT(differingInBox[b], 100) << "lettered tile " << b << " looks alike in both";
    }
}

// The window pixels where a cube's letters may stand: the front face of the
// cube, which faces the eye, less the picture's inset mapped onto it.
ScreenBox letteringBoxOf(const LetteredCube& cube) {
    const Point3& c = cube.centre;
    const WindowPoint topLeft = projectEyePoint(c.x - 1, c.y + 1, c.z + 1);
    const WindowPoint bottomRight = projectEyePoint(c.x + 1, c.y - 1, c.z + 1);
    const double pixel = (bottomRight.x - topLeft.x) / 128;
    return {static_cast<int>(std::ceil(topLeft.x + cube.insetX * pixel)),
            static_cast<int>(std::ceil(bottomRight.y + cube.insetY * pixel)),
            static_cast<int>(std::floor(bottomRight.x - cube.insetX * pixel)),
            static_cast<int>(std::floor(topLeft.y - cube.insetY * pixel))};
}

// Gold letters on red lacquer: the lacquer, even where it shines, has less
// green than this, and a letter's stroke more wherever it covers most of
// the pixel.
bool isLetterInk(const Pixels& frame, int x, int y) {
    constexpr std::uint8_t kLeastGreen = 90;
    return frame[(static_cast<std::size_t>(y) * kWidth + x) * 3 + 1] > kLeastGreen;
}

bool rowHasInk(const Pixels& frame, const ScreenBox& box, int y) {
    for (int x = box.left; x <= box.right; ++x) {
        if (isLetterInk(frame, x, y)) {
            return true;
        }
    }
    return false;
}

// The height of the shortest row of letters in the box, in window pixels:
// of the shortest run of window rows with ink, parted from the next by
// rows without; 0 for no ink.
int letterHeightIn(const Pixels& frame, const ScreenBox& box) {
    std::vector<int> runs;
    bool inRun = false;
    for (int y = box.bottom; y <= box.top; ++y) {
        const bool inked = rowHasInk(frame, box, y);
        if (inked && !inRun) {
            runs.push_back(0);
        }
        if (inked) {
            ++runs.back();
        }
        inRun = inked;
    }
    return runs.empty() ? 0 : *std::min_element(runs.begin(), runs.end());
}

TEST_P(LetteredTilesFrame, ShowsTheEnglishLettersAtALegibleHeight) {
    const LetteredScreen& screen = GetParam();
    const Pixels english = frameIn(Language::English, screen.state);
    for (std::size_t tile = 0; tile < screen.letteredCubes.size(); ++tile) {
        const LetteredCube& cube = screen.letteredCubes[tile];
        EXPECT_GE(letterHeightIn(english, letteringBoxOf(cube)), cube.legibleHeight)
            << "lettered tile " << tile;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LetteredTilesFrame, testing::ValuesIn(letteredScreens()),
                         [](const testing::TestParamInfo<LetteredScreen>& tested) {
                             return tested.param.name;
                         });

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new GlTestWindow);
    return RUN_ALL_TESTS();
}
