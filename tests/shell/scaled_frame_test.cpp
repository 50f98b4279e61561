// Frames drawn into real windows larger than 800 x 600 and read back from
// the framebuffer: the scene keeps its 800 x 600 layout, scaled into the
// largest 4:3 area of the window, with black bars beside it, and its text
// is drawn again at the larger size.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "game/virtual_keys.h"
#include "shell/frame/renderer_assets.h"
#include "shell/frame/scene.h"
#include "shell/frame/scene_layout.h"
#include "shell/frame/text_overlay.h"
#include "shell/platform/platform.h"
#include "shell/program/game_window.h"

namespace {

// Which pixels of a frame are lit, bottom row first as OpenGL reads them.
struct Frame {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> lit;

    bool at(int x, int y) const {
        return lit[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                   static_cast<std::size_t>(x)] != 0;
    }
};

// The board scene with the menu up: walls, a stack, the preview, a lamp and
// the falling piece, untextured (white on black).
GameState menuScene() {
    GameState state{};
    state.soundOn = true;
    state.stackVisible = true;
    state.menuVisible = true;
    state.menuBlink = {true, true, true, true};
    for (int row = 0; row <= 21; ++row) {
        state.board[cellIndex(0, row)] = kWallTile;
        state.board[cellIndex(11, row)] = kWallTile;
    }
    for (int column = 1; column <= 10; ++column) {
        state.board[cellIndex(column, 21)] = kWallTile;
        state.board[cellIndex(column, 20)] = column % 3 == 0 ? 0 : 2;
    }
    state.previewCells[1] = 3;
    state.levelLamps[0] = true;
    state.currentShape = 4;
    state.pieceColumn = 4;
    state.pieceRow = 6;
    return state;
}

GameState picturePanel() {
    GameState state = menuScene();
    state.keyState[vk::KeyQ] = true;
    state.keyState[vk::KeyX] = true;
    return state;
}

GameState helpScreen() {
    GameState state = menuScene();
    state.helpVisible = true;
    state.helpColour = {1.0f, 1.0f, 1.0f};
    return state;
}

// Opens a hidden window of the size, draws each state in it as the game
// does and reads every frame back.
std::vector<Frame> framesIn(int width, int height, const std::vector<GameState>& states) {
    std::vector<Frame> frames;
    if (!platform::createWindow("calvex-scaled-test", width, height) ||
        !platform::createGlContext() || !platform::makeGlContextCurrent()) {
        ADD_FAILURE() << "no " << width << "x" << height << " window with a context";
        return frames;
    }
    buildDisplayLists();
    const platform::PixelSize drawable = platform::drawableSize();
    resizeScene(drawable.width, drawable.height);
    for (const GameState& state : states) {
        drawFrameOf(state);
        glFinish();
        std::vector<std::uint8_t> rgb(static_cast<std::size_t>(drawable.width * drawable.height) *
                                      3);
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, drawable.width, drawable.height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
        Frame frame{drawable.width, drawable.height, {}};
        for (std::size_t i = 0; i < rgb.size(); i += 3) {
            frame.lit.push_back(std::max({rgb[i], rgb[i + 1], rgb[i + 2]}) > 64 ? 1 : 0);
        }
        frames.push_back(std::move(frame));
    }
    platform::releaseGlContext();
    platform::deleteGlContext();
    platform::destroyWindow();
    return frames;
}

// Whether every pixel within `radius` of (x, y) is as lit as (x, y).
bool uniformAround(const Frame& frame, int x, int y, int radius) {
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            if (frame.at(x + dx, y + dy) != frame.at(x, y)) {
                return false;
            }
        }
    }
    return true;
}

struct ProbeCount {
    int litProbes = 0;
    int mismatches = 0;
};

// Each pixel of the 800 x 600 reference that lies inside a lit or a dark
// area (not on an edge) probes the scaled frame at the point its centre
// maps to through the layout.
ProbeCount probe(const Frame& reference, const Frame& scaled, const SceneLayout& layout) {
    constexpr int kRadius = 2;
    ProbeCount count;
    for (int y = kRadius; y < reference.height - kRadius; ++y) {
        for (int x = kRadius; x < reference.width - kRadius; ++x) {
            if (!uniformAround(reference, x, y, kRadius)) {
                continue;
            }
            const int scaledX = layout.x + static_cast<int>((x + 0.5) * layout.scale);
            const int scaledY = layout.y + static_cast<int>((y + 0.5) * layout.scale);
            count.litProbes += reference.at(x, y) ? 1 : 0;
            count.mismatches += scaled.at(scaledX, scaledY) != reference.at(x, y) ? 1 : 0;
        }
    }
    return count;
}

int litOutside(const Frame& frame, const SceneLayout& layout) {
    int lit = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            const bool inside = x >= layout.x && x < layout.x + layout.width && y >= layout.y &&
                                y < layout.y + layout.height;
            lit += !inside && frame.at(x, y) ? 1 : 0;
        }
    }
    return lit;
}

int litPixels(const Frame& frame) {
    return static_cast<int>(std::count(frame.lit.begin(), frame.lit.end(), 1));
}

struct ScaledSize {
    int width;
    int height;
    SceneLayout layout;
};

void PrintTo(const ScaledSize& size, std::ostream* out) {
    *out << size.width << "x" << size.height;
}

class ScaledFrames : public testing::TestWithParam<ScaledSize> {
  protected:
    static void SetUpTestSuite() {
        std::string problem;
        ASSERT_TRUE(platform::connectDisplay(problem)) << problem << ": run under Xvfb";
        ASSERT_TRUE(platform::startWindowSystem());
        createTextFont();
        reference_ =
            framesIn(kSceneWidth, kSceneHeight, {menuScene(), picturePanel(), helpScreen()});
    }
    static void TearDownTestSuite() {
        // Back to the game's own size for whatever runs next.
        setTextScale(1.0);
        platform::stopWindowSystem();
    }

    static std::vector<Frame> reference_;
};

std::vector<Frame> ScaledFrames::reference_;

TEST_P(ScaledFrames, ShowTheLayoutOf800x600ScaledIntoTheFourByThreeArea) {
    const ScaledSize& size = GetParam();
    ASSERT_EQ(layoutScene(size.width, size.height), size.layout);
    ASSERT_EQ(reference_.size(), 3u);
    const std::vector<Frame> scaled =
        framesIn(size.width, size.height, {menuScene(), picturePanel(), helpScreen()});
    ASSERT_EQ(scaled.size(), 3u);
    for (std::size_t state = 0; state < 2; ++state) {
        const ProbeCount count = probe(reference_[state], scaled[state], size.layout);
        EXPECT_GT(count.litProbes, 20000) << "state " << state;
        EXPECT_EQ(count.mismatches, 0) << "state " << state;
        EXPECT_EQ(litOutside(scaled[state], size.layout), 0) << "state " << state << ": the bars";
    }
}

// The help text is rasterised again at the scaled size: its ink grows with
// the area, as does the showcase piece's, where text kept at 14 pixels
// would keep its ink.
TEST_P(ScaledFrames, DrawTheHelpTextAtTheScaledSize) {
    const ScaledSize& size = GetParam();
    const std::vector<Frame> scaled = framesIn(size.width, size.height, {helpScreen()});
    ASSERT_EQ(scaled.size(), 1u);
    const double area = size.layout.scale * size.layout.scale;
    const double ratio =
        static_cast<double>(litPixels(scaled[0])) / static_cast<double>(litPixels(reference_[2]));
    EXPECT_GT(ratio, 0.8 * area);
    EXPECT_LT(ratio, 1.25 * area);
    EXPECT_EQ(litOutside(scaled[0], size.layout), 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScaledFrames,
                         testing::Values(ScaledSize{1600, 1200, {0, 0, 1600, 1200, 2.0}},
                                         ScaledSize{1920, 1080, {240, 0, 1440, 1080, 1.8}}));

}  // namespace
