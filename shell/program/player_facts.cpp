/*
 * Keeps one copy of the player's facts behind a mutex. The setters replace their own part of it,
 * and currentPlayerFacts hands out a copy of the whole, so a reader works on it without holding
 * the lock. overlayOf describes the frame from such a copy, then adds the notices, the replay
 * lines and the page of the screen that is open.
 */
#include "shell/program/player_facts.h"

#include <mutex>
#include <utility>

#include "shell/program/overlay_screens.h"
#include "shell/program/replay_watch.h"

namespace {

std::mutex factsMutex;
PlayerFacts facts;

std::optional<std::uint32_t> bestRowsOf(const std::vector<GameRecord>& records, GameMode mode) {
    const std::vector<GameRecord> best = bestOfMode(records, mode);
    if (best.empty()) {
        return std::nullopt;
    }
    return best.front().rows;
}

}  // namespace

PlayerFacts currentPlayerFacts() {
    const std::lock_guard lock(factsMutex);
    return facts;
}

void setBestRows(const std::vector<GameRecord>& records) {
    // Both modes change under one lock, so no reader sees the new Classic best beside the old
    // Challenge one. A mode without records is set to nullopt, not to 0 rows.
    const std::lock_guard lock(factsMutex);
    facts.bestClassicRows = bestRowsOf(records, GameMode::Classic);
    facts.bestChallengeRows = bestRowsOf(records, GameMode::Challenge);
}

void setPlayerKeys(const PlayerKeys& keys) {
    const std::lock_guard lock(factsMutex);
    facts.keys = keys;
}

void setStoredResult(const StoredResult& stored) {
    const std::lock_guard lock(factsMutex);
    facts.lastStored = stored;
}

PlayOverlay overlayOf(const PlaySnapshot& snapshot) {
    PlayOverlay overlay = describeOverlay(snapshot.game, snapshot.session, currentPlayerFacts());
    ScreenPages pages = currentScreenPages();
    overlay.fileNotices = std::move(pages.notices);
    overlay.replayLines = replayWatchLines();
    // The session's screen decides, as the frame's description does.
    if (snapshot.session.shellScreen == ShellScreen::records) {
        overlay.recordsPage = std::move(pages.records);
    } else if (snapshot.session.shellScreen == ShellScreen::settings) {
        overlay.settingsPage = std::move(pages.settings);
    }
    return overlay;
}
