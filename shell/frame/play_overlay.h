// What a frame shows beside the screens of the board, the menu and the
// help: the pause notice and the statistics panel. A pure function of the
// game state, the play session and what the player's files say, so two
// states with equal overlays draw the same text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/play_session.h"

// What the shell knows from the player's files: the best rows of each mode
// in the records, and the name of the first key that pauses (UTF-8).
struct PlayerFacts {
    std::optional<std::uint32_t> bestClassicRows;
    std::optional<std::uint32_t> bestChallengeRows;
    std::string pauseKeyName = "P";
};

struct PlayOverlay {
    // The pause notice, empty while the pause does not hold the game.
    std::u16string pauseNotice;
    // The panel's lines top to bottom, none while it is hidden.
    std::vector<std::u16string> panelLines;

    bool operator==(const PlayOverlay&) const = default;
};

PlayOverlay describeOverlay(const GameState& state, const PlaySession& session,
                            const PlayerFacts& facts);

// Every character the overlay may draw, for choosing a face that has them.
std::u16string overlayCharacters();
