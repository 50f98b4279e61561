// What a frame shows, decided from the game state and the play session:
// which screen, on the board scene which of its parts, and what stands over
// the well. The scene draws from this; nothing here draws.
#pragma once

#include <array>

#include "game/game_state.h"
#include "game/play_session.h"

enum class Screen { picturePanel, helpScreen, boardScene };

// What the board scene shows over its well, in front of everything else:
// nothing, the card with an ended game's result, or the notice of the pause
// (the pause shows as a line in the corner in the classic view instead);
// or beside it, the records or the settings screen.
enum class OverlayScreen { none, resultCard, pauseNotice, records, settings };

struct FrameDescription {
    bool soundOffNotice = false;  // drawn first, on every screen
    Screen screen = Screen::boardScene;
    // The board scene's parts; all false on the other screens.
    bool menuShown = false;
    std::array<bool, 4> menuItemsShown{};  // top to bottom
    bool sceneSpins = false;
    bool stackShown = false;
    // The settled cells inside the well and the falling piece; the walls
    // stay whatever it says.
    bool wellContentsShown = false;
    // The preview, the level label and the lamps, left of the well.
    bool besideWellShown = false;
    bool challengeGrid = false;
    OverlayScreen overlayScreen = OverlayScreen::none;

    bool operator==(const FrameDescription&) const = default;
};

// The picture panel while both keys of its chord are held, else the help
// screen while it is open, else the board scene with the menu in front of it
// while the menu is up. The board scene turns while the menu is up or the
// window lacks the focus. The result card stands in place of the menu, with
// the board square behind it; the pause's notice over a well emptied of its
// contents. The records and settings screens stand left of the board, which
// is square at the menu's place with nothing beside its well.
FrameDescription describeFrame(const GameState& state, const PlaySession& session = {});
