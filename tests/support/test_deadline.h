// A deadline for one test. Should the test still run when it passes (a
// thread waiting for a quit that never comes, a lock that is never let go),
// the program ends at once with a failure naming the test, instead of
// hanging until someone kills it. A stuck test leaves threads behind that
// still change the game state, so no later test could be trusted anyway.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// Long enough for the slowest test under ThreadSanitizer.
inline constexpr std::chrono::seconds kTestDeadline{60};

class TestDeadline {
  public:
    // Starts the watch; the deadline is `limit` from now.
    explicit TestDeadline(std::chrono::seconds limit);
    // Ends the watch: the test finished in time.
    ~TestDeadline();

    TestDeadline(const TestDeadline&) = delete;
    TestDeadline& operator=(const TestDeadline&) = delete;

  private:
    std::mutex mutex_;
    std::condition_variable finished_;
    bool done_ = false;
    std::thread watch_;
};
