// The board at every lock of a piece, as the game logic's lock watcher
// (piece_lifecycle.h) shows it: for the tests that hold a playback to the
// game it plays back, lock by lock.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "game/game_state.h"

// The well and the rows cleared so far, after one lock.
struct LockedBoard {
    Board board;
    std::uint32_t rows;
    bool operator==(const LockedBoard&) const = default;
};

// Collects the board at every lock while it lives.
class LockLog {
  public:
    LockLog();
    ~LockLog();
    LockLog(const LockLog&) = delete;
    LockLog& operator=(const LockLog&) = delete;

    std::vector<LockedBoard> boards();

    // Waits until more than `count` locks were seen; false after a long time.
    bool waitBeyond(std::size_t count);

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<LockedBoard> boards_;
};
