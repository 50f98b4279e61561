#include "quit_signal.h"

#include <condition_variable>
#include <mutex>

#include "game_state.h"

namespace {

// Never destroyed, like the timer thread's handle: the timer thread may
// still wait on them while the process exits.
std::mutex& quitMutex() {
    static auto* mutex = new std::mutex;
    return *mutex;
}

std::condition_variable& quitChanged() {
    static auto* changed = new std::condition_variable;
    return *changed;
}

// Guarded by quitMutex.
std::uint64_t wakeCount = 0;

}  // namespace

void requestQuit() {
    {
        // Set under the mutex so a sleeper between its test and its wait
        // cannot miss the wake-up.
        const std::lock_guard lock(quitMutex());
        gameState.quitRequested = true;
    }
    quitChanged().notify_all();
}

void sleepUntilQuitOr(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(quitMutex());
    quitChanged().wait_until(lock, deadline, [] { return gameState.quitRequested.load(); });
}

void wakeTimerThread() {
    {
        const std::lock_guard lock(quitMutex());
        ++wakeCount;
    }
    quitChanged().notify_all();
}

std::uint64_t timerWakeCount() {
    const std::lock_guard lock(quitMutex());
    return wakeCount;
}

std::uint64_t restUntilWokenAfter(std::uint64_t wakesSeen) {
    std::unique_lock lock(quitMutex());
    quitChanged().wait(
        lock, [wakesSeen] { return wakeCount != wakesSeen || gameState.quitRequested.load(); });
    return wakeCount;
}
