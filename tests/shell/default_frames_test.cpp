// The frames of the game's own 800 x 600 window in the classic view stay
// byte for byte what they were before the window could scale and before
// the screens were added to: each frame's back buffer is checksummed and
// compared with data/default_frame_checksums.txt, which this same program
// printed (run with --print) when built from the sources of before the
// window could scale. The frames are those of the menu, play, help and
// picture-panel screens, with and without the sound-off notice, drawn with
// the display lists but no pictures, so that the checksums follow the
// drawing code and the font and not the generated art. Each is drawn as the
// game draws it: the frame and its overlay described from the state, the
// play session and the facts that a settings file of "classic = on" gives.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/piece_catalogue.h"
#include "game/play_session.h"
#include "game/virtual_keys.h"
#include "gl_test_window.h"
#include "sample_screens.h"
#include "shell/frame/play_overlay.h"
#include "shell/frame/renderer_assets.h"
#include "shell/frame/scene.h"
#include "shell/frame/text_overlay.h"
#include "shell/profile/settings_file.h"
#include "shell/program/player_settings.h"

namespace {

struct NamedState {
    const char* name;
    GameState state;
};

std::vector<NamedState> defaultScreens() {
    std::vector<NamedState> screens;
    GameState menu = playState();
    menu.menuVisible = true;
    menu.menuBlink = {true, false, true, true};
    menu.sceneSpin = 37.5f;
    screens.push_back({"menu", menu});
    GameState challenge = playState();
    challenge.challengeMode = true;
    challenge.unfocused = true;
    challenge.sceneSpin = 200.0f;
    screens.push_back({"challenge-unfocused", challenge});
    screens.push_back({"play", playState()});
    GameState help = helpState();
    help.helpColour = {0.9f, 0.4f, 0.2f};
    help.helpShape = 5;
    screens.push_back({"help", help});
    GameState panel = playState();
    panel.keyState[vk::KeyQ] = true;
    panel.keyState[vk::KeyX] = true;
    screens.push_back({"panel", panel});
    for (const char* name : {"menu", "help", "panel"}) {
        for (const NamedState& screen : std::vector<NamedState>(screens)) {
            if (std::strcmp(screen.name, name) == 0) {
                GameState silent = screen.state;
                silent.soundOn = false;
                screens.push_back({name, silent});
            }
        }
    }
    return screens;
}

std::string nameOf(const NamedState& screen) {
    return std::string(screen.name) + (screen.state.soundOn ? "" : "-sound-off");
}

// The session and the facts of a game started with this settings file.
struct StartedWith {
    PlaySession session;
    PlayerFacts facts;
};

StartedWith startedWith(std::string_view settingsFile) {
    const Settings settings = parseSettings(settingsFile, "calvex.conf").settings;
    StartedWith started;
    started.session.panelVisible = settings.panelOn;
    started.session.classicView = settings.classicView;
    started.facts.keys = playerKeysOf(settings);
    return started;
}

const StartedWith& classicView() {
    static const StartedWith started = startedWith("[view]\nclassic = on\n");
    return started;
}

// FNV-1a over the frame's RGB bytes, bottom row first, in hexadecimal.
std::string frameChecksum(const GameState& state) {
    const StartedWith& started = classicView();
    drawFrameOf(state, started.session, describeOverlay(state, started.session, started.facts));
    const std::vector<std::uint8_t> pixels = readFramePixels();
    std::uint64_t hash = 14695981039346656037ULL;
    for (const std::uint8_t byte : pixels) {
        hash = (hash ^ byte) * 1099511628211ULL;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// The stored "NAME CHECKSUM" lines; lines starting with # are notes.
std::map<std::string, std::string> storedChecksums() {
    std::map<std::string, std::string> checksums;
    std::ifstream file(CALVEX_DEFAULT_FRAME_CHECKSUMS);
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        std::string name;
        std::string checksum;
        if (!line.starts_with('#') && fields >> name >> checksum) {
            checksums[name] = checksum;
        }
    }
    return checksums;
}

TEST(DefaultFrames, OfTheClassicViewAreByteIdenticalToTheFramesOfBeforeTheWindowCouldScale) {
    prepareUntexturedRenderer();
    const std::map<std::string, std::string> stored = storedChecksums();
    const std::vector<NamedState> screens = defaultScreens();
    ASSERT_EQ(stored.size(), screens.size()) << CALVEX_DEFAULT_FRAME_CHECKSUMS;
    for (const NamedState& screen : screens) {
        const auto found = stored.find(nameOf(screen));
        ASSERT_NE(found, stored.end()) << nameOf(screen);
        EXPECT_EQ(frameChecksum(screen.state), found->second) << nameOf(screen);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--print") == 0) {
        GlTestWindow window;
        window.SetUp();
        prepareUntexturedRenderer();
        for (const NamedState& screen : defaultScreens()) {
            std::printf("%s %s\n", nameOf(screen).c_str(), frameChecksum(screen.state).c_str());
        }
        window.TearDown();
        return 0;
    }
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new GlTestWindow);
    return RUN_ALL_TESTS();
}
