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

// What the shell did with the result of a game that ended by game over,
// named by the game's number (PlaySession::gameNumber).
struct StoredResult {
    std::uint32_t gameNumber = 0;
    // The place the result took among the records of its mode, 1 (the
    // best) to kRecordsPerMode; none when it is not among them.
    std::optional<int> recordsPlace;
    // The records could not be saved.
    bool saveFailed = false;

    bool operator==(const StoredResult&) const = default;
};

// What the shell knows from the player's files: the best rows of each mode
// in the records, the name of the first key that pauses (UTF-8), and what
// became of the last game stored.
struct PlayerFacts {
    std::optional<std::uint32_t> bestClassicRows;
    std::optional<std::uint32_t> bestChallengeRows;
    std::string pauseKeyName = "P";
    std::optional<StoredResult> lastStored;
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
