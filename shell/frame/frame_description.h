// What a frame shows, decided from the game state alone: which screen, and
// on the board scene which of its parts. The scene draws from this; nothing
// here draws.
#pragma once

#include <array>

#include "game/game_state.h"

enum class Screen { picturePanel, helpScreen, boardScene };

struct FrameDescription {
    bool soundOffNotice = false;  // drawn first, on every screen
    Screen screen = Screen::boardScene;
    // The board scene's parts; all false on the other screens.
    bool menuShown = false;
    std::array<bool, 4> menuItemsShown{};  // top to bottom
    bool sceneSpins = false;
    bool stackShown = false;
    bool challengeGrid = false;

    bool operator==(const FrameDescription&) const = default;
};

// The picture panel while both keys of its chord are held, else the help
// screen while it is open, else the board scene with the menu in front of it
// while the menu is up. The board scene turns while the menu is up or the
// window lacks the focus.
FrameDescription describeFrame(const GameState& state);
