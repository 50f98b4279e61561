/*
 * Keeps the pause, counters and result of the current game beside gameState. startSessionGame
 * resets them, locks and play ticks raise the counters, and endSessionGame sets gameEnded, which
 * freezes them and lets a game report its result only once. The setters at the end take the game
 * lock themselves; the other functions leave that to the caller.
 */
#include "play_session.h"

#include <mutex>

#include "effect_sink.h"
#include "game_lock.h"
#include "game_records.h"
#include "game_state.h"
#include "replay/replay_recorder.h"

PlaySession playSession;

namespace {

constexpr std::uint32_t kMillisecondsPerSecond = 1000;

// The pause needs no test here: while it holds the game no tick runs.
bool gameBeingPlayed() {
    return !gameState.menuVisible && !gameState.unfocused && !playSession.gameEnded;
}

GameRecord resultOfCurrentGame() {
    GameRecord result;
    result.mode = gameState.challengeMode ? GameMode::Challenge : GameMode::Classic;
    result.rows = gameState.linesCleared;
    result.level = gameState.level;
    result.pieces = playSession.piecesPlaced;
    result.playSeconds = playSecondsOf(playSession);
    return result;
}

}  // namespace

std::uint32_t playSecondsOf(const PlaySession& session) {
    // Whole seconds, rounded down: 59990 ms gives 59.
    return session.playMilliseconds / kMillisecondsPerSecond;
}

bool pauseHolds(const GameState& state, const PlaySession& session) {
    return session.paused && !state.menuVisible;
}

bool pausedInPlay() {
    return pauseHolds(gameState, playSession);
}

void togglePause() {
    if (!gameState.menuVisible) {
        playSession.paused = !playSession.paused;
    }
}

void startSessionGame() {
    // The panel, the classic view and the shell's screen do not belong to one game, so they are
    // left as they are.
    ++playSession.gameNumber;
    playSession.paused = false;
    playSession.piecesPlaced = 0;
    playSession.playMilliseconds = 0;
    playSession.gameEnded = false;
    playSession.resultCardShown = false;
}

void countLockedPiece() {
    // The lock that leads to a game over still counts, since the next piece is tested only after
    // it; locks of a resumed game do not.
    if (!playSession.gameEnded) {
        ++playSession.piecesPlaced;
    }
}

void countPlayTick() {
    if (gameBeingPlayed()) {
        playSession.playMilliseconds += kPlayTickMilliseconds;
    }
}

void endSessionGame() {
    if (playSession.gameEnded) {
        return;
    }
    // Set before the report, so a sink that reads playSession already finds the game ended.
    playSession.gameEnded = true;
    playSession.resultCardShown = !playSession.classicView && !gameState.helpVisible;
    reportEffect(effect::GameEnded{playSession.gameNumber, resultOfCurrentGame()});
    recordGameOver();
}

bool resultCardTakesKey(bool repeated) {
    if (!playSession.resultCardShown) {
        return false;
    }
    // A repeat is still taken, so a key held since play, such as Down, cannot move the menu behind
    // the card.
    if (!repeated) {
        playSession.resultCardShown = false;
        gameState.sceneSpin = 0.0f;
    }
    return true;
}

void setPanelVisible(bool visible) {
    const std::lock_guard lock(gameMutex());
    const RecordedInput recorded(ReplayEventKind::panel, visible ? 1 : 0);
    playSession.panelVisible = visible;
}

void setClassicView(bool classic) {
    const std::lock_guard lock(gameMutex());
    playSession.classicView = classic;
}

void setShellScreen(ShellScreen screen) {
    const std::lock_guard lock(gameMutex());
    // An open screen keeps key presses from acting, so its changes are recorded in order with the
    // keys, under the same lock.
    const RecordedInput recorded(ReplayEventKind::screen, static_cast<std::int32_t>(screen));
    playSession.shellScreen = screen;
}

void setSoundOn(bool on) {
    const std::lock_guard lock(gameMutex());
    const RecordedInput recorded(ReplayEventKind::sound, on ? 1 : 0);
    gameState.soundOn = on;
}
