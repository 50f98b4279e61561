#include "shell/program/player_facts.h"

#include <mutex>

namespace {

std::mutex factsMutex;
PlayerFacts facts;

}  // namespace

PlayerFacts currentPlayerFacts() {
    const std::lock_guard lock(factsMutex);
    return facts;
}

void setPlayerFacts(const PlayerFacts& newFacts) {
    const std::lock_guard lock(factsMutex);
    facts = newFacts;
}

PlayOverlay overlayOf(const PlaySnapshot& snapshot) {
    return describeOverlay(snapshot.game, snapshot.session, currentPlayerFacts());
}
