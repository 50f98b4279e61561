// Periodic timers that all run on one thread. The scheduler only decides
// which ticks are due; the timer loop sleeps until the next one.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

using TimerClock = std::chrono::steady_clock;

// The grain of the game's timers: every interval is a whole number of slots,
// and every tick falls due at the start of one.
inline constexpr std::chrono::milliseconds kTickSlot{10};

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

    TimerClock::time_point start() const { return start_; }

    // The 10 ms slot, counted from the start, in which a time point lies;
    // a time point before the start lies in slot 0.
    std::uint64_t slotOf(TimerClock::time_point time) const;

    // The first instant of a slot.
    TimerClock::time_point startOfSlot(std::uint64_t slot) const;

  private:
    struct Timer {
        TimerSpec timing;
        TimerClock::time_point due;
    };

    TimerClock::time_point start_;
    std::vector<Timer> timers_;
};
