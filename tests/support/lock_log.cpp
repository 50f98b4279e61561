/*
 * Copies the board at each lock through the lock watcher and wakes the threads that wait for it.
 */
#include "lock_log.h"

#include <chrono>

#include "game/piece_lifecycle.h"

LockLog::LockLog() {
    setLockWatcher([this] {
        {
            const std::lock_guard lock(mutex_);
            boards_.push_back({gameState.board, gameState.linesCleared});
        }
        changed_.notify_all();
    });
}

LockLog::~LockLog() {
    setLockWatcher({});
}

std::vector<LockedBoard> LockLog::boards() {
    const std::lock_guard lock(mutex_);
    return boards_;
}

bool LockLog::waitBeyond(std::size_t count) {
    std::unique_lock lock(mutex_);
    // Returns at once if enough locks were already seen; after 20 seconds the condition's last
    // value decides.
    return changed_.wait_for(lock, std::chrono::seconds(20),
                             [&] { return boards_.size() > count; });
}
