// Everything a frame's pixels depend on, taken from the game state: what
// the frame shows and, for its screen, every value the scene reads there.
// Two states with equal pictures draw the same frame, so the window needs
// a new frame only when the picture changes.
#pragma once

#include <array>
#include <cstdint>

#include "game/game_state.h"
#include "shell/frame/frame_description.h"
#include "shell/frame/play_overlay.h"

struct FramePicture {
    FrameDescription frame;

    // The help screen's colour, showcase angles and shape.
    std::array<float, 3> helpColour{};
    std::array<float, 3> helpAngles{};
    std::int32_t helpShape = 0;

    // The board scene: its turn while it spins, the settled cells while the
    // stack is shown (in the well only while its contents are), the
    // preview, the lamps and the falling piece (while the well's contents
    // are shown).
    float sceneSpin = 0.0f;
    Board board{};
    std::array<TileId, 16> previewCells{};
    std::array<bool, 7> levelLamps{};
    std::int32_t currentShape = 0;
    std::int32_t pieceColumn = 0;
    std::int32_t pieceRow = 0;

    // Every text of the frame.
    PlayOverlay overlay;

    bool operator==(const FramePicture&) const = default;
};

// The values of a screen that is not shown, and of parts of the board scene
// that are not drawn, stay at their defaults: changing them changes nothing.
FramePicture pictureOf(const GameState& state, const PlaySession& session = {},
                       const PlayOverlay& overlay = {});
