// A simple player for scripted games: it weighs every place the falling
// piece can reach by turning where it stands, then shifting, then dropping,
// each with the best place of the piece after it, and answers the best as
// the keys to press.
#pragma once

#include <cstdint>

#include "game/game_state.h"

struct Placement {
    int turns = 0;
    // Columns to shift: negative to the left.
    int shift = 0;
    int rowsCleared = 0;
};

struct PlacementStyle {
    // Keeps the rightmost column open for a standing bar that clears four
    // rows at once, and clears fewer only when the stack grows high.
    bool buildForFourRows = false;
};

// The best place for the piece of `state` (its board, orientation and
// frame), as the game's collision rules let it get there.
Placement choosePlacement(const GameState& state, const PlacementStyle& style);
