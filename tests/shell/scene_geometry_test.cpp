// Where the scene's objects land on screen, read back through OpenGL's
// feedback mode: every drawn polygon comes back in window coordinates.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <vector>

#include "game/piece_catalogue.h"
#include "game/virtual_keys.h"
#include "gl_test_window.h"
#include "shell/frame/renderer_assets.h"
#include "shell/frame/scene.h"
#include "shell/program/game_window.h"

namespace {

struct Point {
    double x, y;
};

// Every test works the same way: build a state, draw it once with polygonCorners, then ask drawsAt
// whether the face that frontFaceOf projects is among the corners. The helpers are static, so
// SetUpTestSuite needs to build the display lists just once for a suite.
class SceneGeometry : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { buildDisplayLists(); }

    // A state with nothing on the board, no preview and no lamps, the menu
    // hidden: only the labels and the falling piece are drawn.
    static GameState emptyState() {
        GameState state{};
        state.stackVisible = true;
        state.soundOn = true;
        // Shape 4 is the square; placed at column 4, row 10 it covers columns 4 and 5 of rows 10
        // and 11.
        state.currentShape = 4;
        state.pieceColumn = 4;
        state.pieceRow = 10;
        return state;
    }

    // The corners of every polygon drawn for the state, in window pixels.
    static std::vector<Point> polygonCorners(const GameState& state) {
        std::vector<GLfloat> buffer(1 << 20);
        // The buffer has to be registered before feedback mode is entered. GL_3D returns x, y and
        // z for each vertex and no colour, which fixes the strides of 3 below.
        glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
        glRenderMode(GL_FEEDBACK);
        drawFrameOf(state);
        // Leaving feedback mode returns how many floats were written, or a negative number if the
        // buffer overflowed; the loop then never runs and no corners come back. Feedback happens
        // before the depth test, so faces hidden behind others are reported too.
        const GLint used = glRenderMode(GL_RENDER);
        std::vector<Point> corners;
        for (GLint at = 0; at < used;) {
            // Tokens are stored as floats among the coordinates. Each branch must step over
            // exactly its own values, or the next coordinate would be read as a token.
            const auto token = static_cast<GLint>(buffer[static_cast<std::size_t>(at++)]);
            if (token == GL_POLYGON_TOKEN) {
                // A polygon is its token, a vertex count and three floats a vertex, so a quad
                // takes 1 + 1 + 12 = 14 values. Only x and y are kept.
                const auto count = static_cast<GLint>(buffer[static_cast<std::size_t>(at++)]);
                for (GLint c = 0; c < count; ++c, at += 3) {
                    corners.push_back({buffer[static_cast<std::size_t>(at)],
                                       buffer[static_cast<std::size_t>(at) + 1]});
                }
            } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
                // Two vertices of three floats.
                at += 6;
            } else if (token == GL_POINT_TOKEN || token == GL_BITMAP_TOKEN ||
                       token == GL_DRAW_PIXEL_TOKEN || token == GL_COPY_PIXEL_TOKEN) {
                at += 3;
            } else if (token == GL_PASS_THROUGH_TOKEN) {
                at += 1;
            }
        }
        return corners;
    }

    // Where the front face of a cube centred at this eye point appears: its
    // four corners in window pixels.
    static std::vector<Point> frontFaceOf(double x, double y, double z) {
        std::vector<Point> face;
        // The first element names the pair type, which the bare braces after it cannot do. The
        // offsets are one unit because a cube is two wide, and z + 1 is the side nearer the eye,
        // which looks down -z.
        for (const auto& [dx, dy] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
            const WindowPoint window = projectEyePoint(x + dx, y + dy, z + 1);
            face.push_back({window.x, window.y});
        }
        return face;
    }

    static bool hasCorner(const std::vector<Point>& corners, Point expected) {
        for (const Point& corner : corners) {
            // Half a pixel of distance absorbs rounding: an offset of (0.3, 0.3) is 0.42 away and
            // matches, (0.4, 0.4) is 0.57 away and does not.
            if (std::hypot(corner.x - expected.x, corner.y - expected.y) < 0.5) {
                return true;
            }
        }
        return false;
    }

    // Whether a face with these four corners was drawn.
    static bool drawsAt(const std::vector<Point>& corners, const std::vector<Point>& face) {
        // Corners are looked up one by one and may belong to different polygons; a single missing
        // one makes the answer false.
        for (const Point& expected : face) {
            if (!hasCorner(corners, expected)) {
                return false;
            }
        }
        return true;
    }
};

// Board origin without the menu, the centre of board cell (0, 0).
constexpr double kOriginX = -5, kOriginY = 20, kOriginZ = -60;

TEST_F(SceneGeometry, BoardCellsSitTwoUnitsApartFromTheOrigin) {
    GameState state = emptyState();
    // Column 3, row 7 is centred at (-5 + 6, 20 - 14, -60) = (1, 6, -60).
    state.board[cellIndex(3, 7)] = 2;
    const auto corners = polygonCorners(state);
    EXPECT_TRUE(drawsAt(corners, frontFaceOf(kOriginX + 6, kOriginY - 14, kOriginZ)));
    // The cell stays on the board and only the stack is hidden, so the face must vanish with it.
    state.stackVisible = false;
    EXPECT_FALSE(
        drawsAt(polygonCorners(state), frontFaceOf(kOriginX + 6, kOriginY - 14, kOriginZ)));
}

TEST_F(SceneGeometry, TheFallingPieceCoversTheBoardCellsUnderIt) {
    const GameState state = emptyState();  // square at column 4, row 10
    const auto corners = polygonCorners(state);
    for (const auto& [column, row] : {std::pair{4, 10}, {5, 10}, {4, 11}, {5, 11}}) {
        EXPECT_TRUE(
            drawsAt(corners, frontFaceOf(kOriginX + 2 * column, kOriginY - 2 * row, kOriginZ)))
            << column << "," << row;
    }
}

TEST_F(SceneGeometry, PreviewLabelsAndLampsStandLeftOfTheWell) {
    GameState state = emptyState();
    state.previewCells[frameIndex(1, 2)] = 5;
    // The lamps count from 0, so index 2 is lamp 3. Lamp 1 is expected at 18 below the origin and
    // lamp 3 at 26, four units a lamp.
    state.levelLamps[2] = true;
    const auto corners = polygonCorners(state);
    EXPECT_TRUE(drawsAt(corners, frontFaceOf(kOriginX - 11, kOriginY - 8, kOriginZ))) << "preview";
    EXPECT_TRUE(drawsAt(corners, frontFaceOf(kOriginX - 13, kOriginY - 14, kOriginZ)))
        << "left label";
    EXPECT_TRUE(drawsAt(corners, frontFaceOf(kOriginX - 9, kOriginY - 14, kOriginZ)))
        << "right label";
    EXPECT_TRUE(drawsAt(corners, frontFaceOf(kOriginX - 11, kOriginY - 26, kOriginZ))) << "lamp 3";
    EXPECT_FALSE(drawsAt(corners, frontFaceOf(kOriginX - 11, kOriginY - 18, kOriginZ))) << "lamp 1";
}

TEST_F(SceneGeometry, TheMenuShiftsTheBoardAndItsTilesStandAtDepth25) {
    GameState state = emptyState();
    state.menuVisible = true;
    // Items stand three units apart, from y = 5 for item 1 down to 5 - 9 = -4 for item 4. The
    // false entry takes item 2 out of the frame.
    state.menuBlink = {true, false, true, true};
    state.board[cellIndex(3, 7)] = 2;
    const auto corners = polygonCorners(state);
    EXPECT_TRUE(drawsAt(corners, frontFaceOf(7 + 6, 20 - 14, -65)));
    EXPECT_TRUE(drawsAt(corners, frontFaceOf(-10, 5, -25))) << "item 1, left tile";
    EXPECT_TRUE(drawsAt(corners, frontFaceOf(-8, 5, -25))) << "item 1, right tile";
    EXPECT_FALSE(drawsAt(corners, frontFaceOf(-10, 2, -25))) << "item 2 is blinked off";
    EXPECT_TRUE(drawsAt(corners, frontFaceOf(-8, -4, -25))) << "item 4, right tile";
}

TEST_F(SceneGeometry, TheSceneSpinsAboutTheBoardOriginOnlyWhenIdle) {
    GameState state = emptyState();
    state.board[cellIndex(3, 7)] = 2;
    state.sceneSpin = 90;
    // Focused and playing: no turn.
    EXPECT_TRUE(drawsAt(polygonCorners(state), frontFaceOf(kOriginX + 6, kOriginY - 14, kOriginZ)));
    // Unfocused: a quarter turn about +y takes the cube at (6, -14, 0) from
    // the origin to (0, -14, -6); its left face now faces the eye.
    state.unfocused = true;
    // After a quarter turn the cube is aligned with the axes again, so frontFaceOf still describes
    // the side towards the eye.
    const std::vector<Point> turned = frontFaceOf(kOriginX, kOriginY - 14, kOriginZ - 6);
    EXPECT_TRUE(drawsAt(polygonCorners(state), turned));
}

TEST_F(SceneGeometry, ThePanelAndTheHelpScreenReplaceTheBoard) {
    GameState state = emptyState();
    state.keyState[vk::KeyQ] = true;
    state.keyState[vk::KeyX] = true;
    state.helpVisible = true;
    // The left label is drawn even for an empty board, so its absence shows that the board scene
    // was replaced.
    const std::vector<Point> leftLabel = frontFaceOf(kOriginX - 13, kOriginY - 14, kOriginZ);
    auto corners = polygonCorners(state);
    EXPECT_TRUE(drawsAt(corners, frontFaceOf(-2, 0.9, -7))) << "top left panel tile";
    EXPECT_TRUE(drawsAt(corners, frontFaceOf(2, -1.1, -7))) << "bottom right panel tile";
    EXPECT_FALSE(drawsAt(corners, leftLabel));
    // Help was already on while the panel showed, so the panel takes precedence; releasing Q
    // uncovers the help screen.
    state.keyState[vk::KeyQ] = false;
    corners = polygonCorners(state);
    EXPECT_TRUE(drawsAt(corners, frontFaceOf(-2, -9.5, -60))) << "the showcase piece";
    EXPECT_FALSE(drawsAt(corners, frontFaceOf(-2, 0.9, -7)));
    EXPECT_FALSE(drawsAt(corners, leftLabel));
}

struct ScaledDrawable {
    int width;
    int height;
    double x0;  // where the 4:3 area starts
    double scale;
};

class ScaledGeometry : public SceneGeometry, public testing::WithParamInterface<ScaledDrawable> {
  protected:
    // The scene's size outlasts a test, so it is put back even when an assertion ends the test
    // early.
    void TearDown() override { resizeScene(800, 600); }
};

// Every corner of the board scene with the menu, drawn for a larger
// drawable, lands where the 800 x 600 corner lands scaled into the 4:3 area.
TEST_P(ScaledGeometry, EveryProbeOfTheLayoutLandsAtItsScaledCoordinates) {
    GameState state = emptyState();
    state.menuVisible = true;
    state.menuBlink = {true, true, true, true};
    state.board[cellIndex(3, 7)] = 2;
    state.previewCells[frameIndex(1, 2)] = 5;
    state.levelLamps[2] = true;
    // Taken before resizeScene, while the scene still has its 800 x 600 size.
    const std::vector<Point> unscaled = polygonCorners(state);
    const ScaledDrawable& drawable = GetParam();
    resizeScene(drawable.width, drawable.height);
    const std::vector<Point> scaled = polygonCorners(state);
    // Corners are paired by index, so unequal counts must stop the test before the loop.
    ASSERT_EQ(scaled.size(), unscaled.size());
    // Without this, two empty lists would pass with nothing compared.
    ASSERT_GT(unscaled.size(), 100u);
    for (std::size_t i = 0; i < scaled.size(); ++i) {
        // At 1920 x 1080 the area is 1440 wide, so it starts at (1920 - 1440) / 2 = 240 and x =
        // 100 lands at 240 + 1.8 * 100 = 420. It fills the full height in both cases, so y needs
        // no offset.
        EXPECT_NEAR(scaled[i].x, drawable.x0 + drawable.scale * unscaled[i].x, 0.01) << i;
        EXPECT_NEAR(scaled[i].y, drawable.scale * unscaled[i].y, 0.01) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Drawables, ScaledGeometry,
                         testing::Values(ScaledDrawable{1600, 1200, 0, 2.0},
                                         ScaledDrawable{1920, 1080, 240, 1.8}));

}  // namespace

// The window is registered as a global environment, which GoogleTest sets up before any suite's
// SetUpTestSuite and deletes itself.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new GlTestWindow);
    return RUN_ALL_TESTS();
}
