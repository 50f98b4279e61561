// Periodic timers that all run on one thread. The scheduler only decides
// which ticks are due; the timer loop sleeps until the next one.
#pragma once

#include <chrono>
#include <functional>
#include <vector>

using TimerClock = std::chrono::steady_clock;

struct TimerSpec {
    std::chrono::milliseconds interval;
    std::function<void()> action;
};

class TickScheduler {
  public:
    // The first tick of each timer falls due one interval after `start`.
    TickScheduler(std::vector<TimerSpec> timers, TimerClock::time_point start);

    // Runs every tick due by `now`, earliest first (timers due at the same
    // instant in table order), and returns when the next tick falls due.
    // A timer that is late by several intervals ticks once, not once for
    // each interval missed, and keeps its phase.
    TimerClock::time_point runDue(TimerClock::time_point now);

    // Drops every tick that fell due before `now` without running it: such
    // a timer next falls due at the first instant of its phase at or after
    // `now`. For the ticks of a rest, which could have done nothing.
    void skipOverdue(TimerClock::time_point now);

    TimerClock::time_point nextDue() const;

  private:
    struct Timer {
        TimerSpec timing;
        TimerClock::time_point due;
    };

    std::vector<Timer> timers_;
};
