// The pause's line, the statistics panel (small or large) and the note over
// the menu cover only the background: on every screen, and however the
// board turns in the menu, each pixel they ink is black in the frame
// without them, so the well, its walls, the menu, the lamps and the help
// text keep every pixel.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/virtual_keys.h"
#include "gl_test_window.h"
#include "sample_screens.h"
#include "shell/frame/frame_description.h"
#include "shell/frame/play_overlay.h"
#include "shell/frame/scene.h"

namespace {

struct Screen {
    std::string name;
    GameState state;
};

std::vector<Screen> screens() {
    std::vector<Screen> all;
    GameState play = playState();
    play.levelLamps.fill(true);
    play.level = 7;
    all.push_back({"play at level 7", play});
    for (const float spin : {0.0f, 37.5f, 90.0f, 135.0f, 200.0f, 270.0f, 315.0f}) {
        GameState menu = playState();
        menu.menuVisible = true;
        menu.menuBlink = {true, true, true, true};
        menu.sceneSpin = spin;
        all.push_back({"menu turned " + std::to_string(spin), menu});
    }
    GameState challenge = playState();
    challenge.challengeMode = true;
    all.push_back({"challenge", challenge});
    GameState away = challenge;
    away.unfocused = true;
    all.push_back({"challenge, unfocused and paused", away});
    GameState help = helpState();
    help.helpShape = 0;
    all.push_back({"help", help});
    return all;
}

// The longest lines the overlay draws beside the screens: a paused game
// over that is the new best, with large counts, in the classic view (the
// pause's line and the small panel) or not (the large panel and the note
// over the menu). The card and the pause's notice stand over the well and
// are left out.
PlayOverlay widestOverlay(const GameState& state, bool classicView) {
    PlaySession session;
    session.classicView = classicView;
    session.paused = true;
    session.panelVisible = true;
    session.gameEnded = true;
    session.piecesPlaced = 88888;
    session.playMilliseconds = 5'999'000;
    PlayerFacts facts;
    facts.bestClassicRows = 88888;
    facts.bestChallengeRows = 88888;
    facts.keys.pause = {{vk::Pause, "Pause"}};
    facts.lastStored = StoredResult{session.gameNumber, 1, false};
    GameState shown = state;
    shown.linesCleared = 88888;
    PlayOverlay overlay = describeOverlay(shown, session, facts);
    // The pause's line shows only in play and the note only over the menu;
    // the frame test wants them on every screen.
    GameState inPlay{};
    GameState inTheMenu{};
    inTheMenu.menuVisible = true;
    overlay.pauseLine = describeOverlay(inPlay, session, facts).pauseLine;
    overlay.menuNote = describeOverlay(inTheMenu, session, facts).menuNote;
    return overlay;
}

using Pixels = std::vector<std::uint8_t>;

Pixels frameOf(const GameState& state) {
    glColor3f(1.0f, 1.0f, 1.0f);
    drawFrameOf(state);
    return readFramePixels();
}

// The overlay's ink alone, on a cleared frame, with nothing over the well.
Pixels inkOf(const PlayOverlay& overlay) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawPlayOverlay(FrameDescription{}, overlay);
    return readFramePixels();
}

bool lit(const Pixels& pixels, std::size_t at) {
    return pixels[at] != 0 || pixels[at + 1] != 0 || pixels[at + 2] != 0;
}

class OverlayFrames : public testing::Test {
  protected:
    static void SetUpTestSuite() { prepareUntexturedRenderer(); }
};

TEST_F(OverlayFrames, InkOnlyPixelsThatAreBackground) {
    for (const bool classicView : {true, false}) {
        for (const Screen& screen : screens()) {
            SCOPED_TRACE(screen.name + (classicView ? ", classic view" : ""));
            const Pixels scene = frameOf(screen.state);
            const Pixels ink = inkOf(widestOverlay(screen.state, classicView));
            int inked = 0;
            int sceneInked = 0;
            for (std::size_t at = 0; at < scene.size(); at += 3) {
                inked += lit(ink, at) ? 1 : 0;
                sceneInked += lit(ink, at) && lit(scene, at) ? 1 : 0;
            }
            EXPECT_GT(inked, 2000) << "the overlay was drawn";
            EXPECT_EQ(sceneInked, 0) << "pixels of the scene under the overlay";
        }
    }
}

// The check can fail: the overlay over the scene in one frame does ink it.
TEST_F(OverlayFrames, DrawnOverTheSceneTheyWouldBeSeen) {
    const Pixels scene = frameOf(playState());
    const Pixels ink = inkOf(widestOverlay(playState(), true));
    Pixels shifted(ink.size(), 0);
    // The ink moved 300 pixels right lands on the well.
    for (std::size_t row = 0; row < 600; ++row) {
        for (std::size_t column = 0; column + 300 < 800; ++column) {
            for (std::size_t channel = 0; channel < 3; ++channel) {
                shifted[(row * 800 + column + 300) * 3 + channel] =
                    ink[(row * 800 + column) * 3 + channel];
            }
        }
    }
    int sceneInked = 0;
    for (std::size_t at = 0; at < scene.size(); at += 3) {
        sceneInked += lit(shifted, at) && lit(scene, at) ? 1 : 0;
    }
    EXPECT_GT(sceneInked, 500);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new GlTestWindow);
    return RUN_ALL_TESTS();
}
