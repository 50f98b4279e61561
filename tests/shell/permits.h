// Permits counted under a lock, for a test thread and the thread it drives:
// one gives, the other waits until it may take one. (std::counting_semaphore
// of the MinGW build now and then misses a release under Wine and waits for
// good.)
#pragma once

#include <condition_variable>
#include <mutex>

class Permits {
  public:
    void give(int count = 1) {
        {
            const std::lock_guard lock(mutex_);
            count_ += count;
        }
        given_.notify_all();
    }

    void take() {
        std::unique_lock lock(mutex_);
        given_.wait(lock, [this] { return count_ > 0; });
        --count_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable given_;
    int count_ = 0;
};
