/*
 * Keeps one due time per timer and moves it on by whole intervals, so a late round does not shift
 * a timer's phase. runDue runs the overdue ticks and skipOverdue drops them; nextDue then finds
 * the earliest time left. Nothing here locks, so the caller must keep calls from overlapping.
 */
#include "tick_scheduler.h"

#include <algorithm>

TickScheduler::TickScheduler(std::vector<TimerSpec> timers, TimerClock::time_point start)
    : start_(start) {
    timers_.reserve(timers.size());
    for (TimerSpec& timing : timers) {
        const TimerClock::time_point firstDue = start + timing.interval;
        timers_.push_back({std::move(timing), firstDue});
    }
}

TimerClock::time_point TickScheduler::runDue(TimerClock::time_point now) {
    std::vector<Timer*> due;
    for (Timer& timer : timers_) {
        if (timer.due <= now) {
            due.push_back(&timer);
        }
    }
    std::stable_sort(due.begin(), due.end(),
                     [](const Timer* a, const Timer* b) { return a->due < b->due; });
    for (Timer* timer : due) {
        // With a 10 ms interval, due at 100 and now 125, missed is 2 and the next due time is 130,
        // strictly after now.
        const auto missed = (now - timer->due) / timer->timing.interval;
        timer->due += timer->timing.interval * (missed + 1);
        timer->timing.action();
    }
    return nextDue();
}

void TickScheduler::skipOverdue(TimerClock::time_point now) {
    for (Timer& timer : timers_) {
        if (timer.due >= now) {
            continue;
        }
        // From 100 in steps of 10, now 125 gives 120 and then 130 below, while now 120 stays at
        // 120, still to run.
        timer.due += timer.timing.interval * ((now - timer.due) / timer.timing.interval);
        if (timer.due < now) {
            timer.due += timer.timing.interval;
        }
    }
}

TimerClock::time_point TickScheduler::nextDue() const {
    auto next = TimerClock::time_point::max();
    for (const Timer& timer : timers_) {
        next = std::min(next, timer.due);
    }
    return next;
}

std::uint64_t TickScheduler::slotOf(TimerClock::time_point time) const {
    if (time <= start_) {
        return 0;
    }
    return static_cast<std::uint64_t>((time - start_) / kTickSlot);
}

TimerClock::time_point TickScheduler::startOfSlot(std::uint64_t slot) const {
    return start_ + kTickSlot * static_cast<std::int64_t>(slot);
}
