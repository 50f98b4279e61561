/*
 * Copies the game's globals out and back, each way under one hold of the game lock.
 */
#include "game/replay/live_game_aside.h"

#include <mutex>

#include "game/game_lock.h"
#include "game/random_generator.h"

LiveGameAside::LiveGameAside() {
    const std::lock_guard lock(gameMutex());
    game_ = gameState;
    session_ = playSession;
    random_ = randomState();
}

void LiveGameAside::restore() const {
    const std::lock_guard lock(gameMutex());
    // Read first, because the assignment below overwrites the flag too.
    const bool quitRequested = gameState.quitRequested;
    gameState = game_;
    gameState.quitRequested = quitRequested;
    playSession = session_;
    setRandomState(random_);
}
