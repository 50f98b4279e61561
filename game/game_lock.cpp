/*
 * Owns the one game mutex, which is not recursive, and copies the shared state under it.
 */
#include "game_lock.h"

std::mutex& gameMutex() {
    static std::mutex mutex;
    return mutex;
}

GameState snapshotGameState() {
    const std::lock_guard lock(gameMutex());
    return gameState;
}

PlaySnapshot snapshotPlay() {
    const std::lock_guard lock(gameMutex());
    return {gameState, playSession};
}
