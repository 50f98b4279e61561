#include "tick_scheduler.h"

#include <algorithm>

TickScheduler::TickScheduler(std::vector<TimerSpec> timers, TimerClock::time_point start) {
    timers_.reserve(timers.size());
    for (TimerSpec& spec : timers) {
        const TimerClock::time_point firstDue = start + spec.interval;
        timers_.push_back({std::move(spec), firstDue});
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
        const auto missed = (now - timer->due) / timer->spec.interval;
        timer->due += timer->spec.interval * (missed + 1);
        timer->spec.action();
    }
    return nextDue();
}

void TickScheduler::skipOverdue(TimerClock::time_point now) {
    for (Timer& timer : timers_) {
        if (timer.due >= now) {
            continue;
        }
        timer.due += timer.spec.interval * ((now - timer.due) / timer.spec.interval);
        if (timer.due < now) {
            timer.due += timer.spec.interval;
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
