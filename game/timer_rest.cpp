/*
 * Decides when the timers rest and holds the window's hidden flag in an atomic, apart from the
 * game lock.
 */
#include "timer_rest.h"

#include <atomic>

#include "quit_signal.h"

namespace {

std::atomic<bool> hidden{false};

}  // namespace

bool timersRestIn(const GameState& state, const PlaySession& session, bool windowHidden) {
    return windowHidden || pauseHolds(state, session);
}

void setWindowHidden(bool nowHidden) {
    const bool wasHidden = hidden.exchange(nowHidden);
    // Only the change from hidden to shown wakes the thread; repeated calls do not.
    if (wasHidden && !nowHidden) {
        wakeTimerThread();
    }
}

bool windowHidden() {
    return hidden.load();
}
