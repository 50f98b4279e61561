// The interface language changes the lettered pictures and nothing else:
// frames of the menu and of play, drawn with the built data.xq in Chinese
// and in English, differ only inside the screen boxes of the menu items'
// tiles and of the level label's cubes, and differ inside each of them.
// Every frame is also saved as a PNG file in this test's folder, for a
// person to look the English tiles over where the game shows them.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "gl_test_window.h"
#include "png_writer.h"
#include "sample_screens.h"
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

struct LetteredScreen {
    std::string name;
    GameState state;
    std::vector<Point3> letteredCubes;  // eye points of the lettered tiles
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
    std::vector<Point3> menuCubes = {{-6, 6, -65}, {-2, 6, -65}};
    for (int item = 1; item <= 4; ++item) {
        menuCubes.push_back({-10, 8.0 - 3 * item, -25});
        menuCubes.push_back({-8, 8.0 - 3 * item, -25});
    }
    return {{"menu", menu, menuCubes}, {"play", playState(), {{-18, 6, -60}, {-14, 6, -60}}}};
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

void saveFrame(const Pixels& bottomUp, const std::string& name) {
    const std::size_t row = static_cast<std::size_t>(kWidth) * 3;
    Pixels topDown;
    for (int y = kHeight - 1; y >= 0; --y) {
        const auto first = bottomUp.begin() + static_cast<std::ptrdiff_t>(row * y);
        topDown.insert(topDown.end(), first, first + static_cast<std::ptrdiff_t>(row));
    }
    const std::string path = std::string(CALVEX_SCREENSHOT_DIR) + "/" + name + ".png";
    EXPECT_TRUE(writePng(path, kWidth, kHeight, topDown)) << path;
}

class LetteredTilesFrame : public testing::TestWithParam<LetteredScreen> {
  protected:
    static void SetUpTestSuite() { ASSERT_TRUE(prepareRenderer(CALVEX_DATA_ARCHIVE)); }
    void TearDown() override { setInterfaceLanguage(Language::Chinese); }
};

TEST_P(LetteredTilesFrame, DiffersBetweenTheLanguagesOnlyOnTheLetteredTiles) {
    const LetteredScreen& screen = GetParam();
    std::vector<ScreenBox> boxes;
    for (const Point3& cube : screen.letteredCubes) {
        boxes.push_back(screenBoxOfCube(cube));
    }
    const Pixels chinese = frameIn(Language::Chinese, screen.state);
    const Pixels english = frameIn(Language::English, screen.state);
    saveFrame(chinese, screen.name + "-chinese");
    saveFrame(english, screen.name + "-english");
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
