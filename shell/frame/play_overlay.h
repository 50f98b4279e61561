// Every text a frame draws over its screen: the notices, the help screen's
// lines, the statistics panel, the line over the menu in front of a paused
// game, and what stands over the well (the result card, the pause's
// notice). A pure function of the game state, the play session and what
// the player's files say, so two states with equal overlays draw the same
// text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/play_session.h"
#include "shell/frame/help_lines.h"
#include "shell/frame/player_keys.h"
#include "shell/frame/screen_pages.h"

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
// in the records, the player's keys, and what became of the last game
// stored.
struct PlayerFacts {
    std::optional<std::uint32_t> bestClassicRows;
    std::optional<std::uint32_t> bestChallengeRows;
    PlayerKeys keys;
    std::optional<StoredResult> lastStored;
};

// The card over the well after a game over, top to bottom.
struct ResultCard {
    std::u16string title;
    // Rows, level, pieces and time.
    std::vector<std::u16string> counts;
    // The place the game took in its mode's records; empty for none, or
    // until the records have answered.
    std::u16string place;
    std::u16string goOn;

    bool operator==(const ResultCard&) const = default;
};

// The pause's notice over the well: what it is, and the key that goes on.
struct PauseNotice {
    std::u16string title;
    std::u16string goOn;

    bool operator==(const PauseNotice&) const = default;
};

// The statistics panel of the classic view, in the body's size, or the
// large one of fewer, larger lines.
enum class PanelStyle : std::uint8_t { classic, large };

struct PlayOverlay {
    // The sound-off notice, while the sound is off.
    std::u16string soundOffNotice;
    // The help screen's lines, while it is shown.
    HelpLines helpLines;
    // The pause as a line in the corner, while the pause holds the game and
    // its notice does not stand over the well.
    std::u16string pauseLine;
    // The panel's lines top to bottom, none while it is hidden.
    PanelStyle panelStyle = PanelStyle::classic;
    std::vector<std::u16string> panelLines;
    // Over the menu in front of a paused game: how to go back to it.
    std::u16string menuNote;
    // The texts of the frame's overlay screen (frame_description.h). The
    // shell words the records and settings screens' pages itself.
    ResultCard resultCard;
    PauseNotice pauseNotice;
    RecordsPage recordsPage;
    SettingsPage settingsPage;
    // The notices of the player's files, over every screen; the shell words
    // them too.
    std::vector<std::u16string> fileNotices;
    // While a replay is watched, its state in the top left corner; the
    // shell words them too.
    std::vector<std::u16string> replayLines;

    bool operator==(const PlayOverlay&) const = default;
};

PlayOverlay describeOverlay(const GameState& state, const PlaySession& session,
                            const PlayerFacts& facts);

// Every character the overlay may draw in either language, with the
// name of Chinese that the settings screen shows, for choosing a face that
// has them.
std::u16string overlayCharacters();
