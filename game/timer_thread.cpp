#include "timer_thread.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

#include "animation_ticks.h"
#include "game_lock.h"
#include "game_state.h"
#include "quit_signal.h"
#include "replay/replay_recorder.h"

using std::chrono::milliseconds;

namespace {

// Never destroyed: the window system may end the process with exit() from
// inside an event call, and destroying a running thread's handle would
// abort the program instead of letting it end.
std::thread& timerThreadHandle() {
    static auto* handle = new std::thread;
    return *handle;
}

// The timers stand as after a round in the slot before their next tick: the
// 10 ms timer falls due in every slot.
std::uint64_t settledSlotOf(const TickScheduler& scheduler) {
    const std::uint64_t due = scheduler.slotOf(scheduler.nextDue());
    return due == 0 ? 0 : due - 1;
}

// Guarded by the game lock.
bool loopHeld = false;

void rest(TickScheduler& scheduler, const TimerLoopClock& clock) {
    clock.sleepUntil(kNoDeadline);
    while (!endTimerRest(scheduler, clock.now()) && !gameState.quitRequested) {
        clock.sleepUntil(kNoDeadline);
    }
}

}  // namespace

std::optional<TimerClock::time_point> runTimerRound(TickScheduler& scheduler,
                                                    TimerClock::time_point now) {
    const std::lock_guard lock(gameMutex());
    if (loopHeld) {
        return std::nullopt;
    }
    recordRound(scheduler.slotOf(now), scheduler.slotOf(scheduler.nextDue()));
    return scheduler.runDue(now);
}

bool endTimerRest(TickScheduler& scheduler, TimerClock::time_point now) {
    const std::lock_guard lock(gameMutex());
    if (loopHeld) {
        return false;
    }
    scheduler.skipOverdue(now);
    recordRestEnd(settledSlotOf(scheduler));
    return true;
}

void beginTimerRounds() {
    const std::lock_guard lock(gameMutex());
    recordTimerLoopStart();
}

void endTimerRounds() {
    const std::lock_guard lock(gameMutex());
    recordTimerLoopEnd();
}

std::vector<TimerSpec> gameTimers() {
    return {
        {milliseconds(300), blinkTick},     {milliseconds(1000), slowTick},
        {milliseconds(800), gravityTick2},  {milliseconds(600), gravityTick3},
        {milliseconds(400), gravityTick4},  {milliseconds(200), gravityTick5},
        {milliseconds(100), gravityTick6},  {milliseconds(10), fastTick},
        {milliseconds(3000), showcaseTick},
    };
}

TimerLoopClock steadyTimerLoopClock() {
    // Only the wakes after the clock is made end its first rest; the loop
    // that owns the clock is its only sleeper.
    auto wakesSeen = std::make_shared<std::uint64_t>(timerWakeCount());
    return {[] { return TimerClock::now(); },
            [wakesSeen](TimerClock::time_point deadline) {
                if (deadline == kNoDeadline) {
                    *wakesSeen = restUntilWokenAfter(*wakesSeen);
                } else {
                    sleepUntilQuitOr(deadline);
                }
            }};
}

void runTimerLoop(TickScheduler& scheduler, const TimerLoopClock& clock,
                  const AfterTicks& afterTicks) {
    beginTimerRounds();
    while (!gameState.quitRequested) {
        const std::optional<TimerClock::time_point> next = runTimerRound(scheduler, clock.now());
        if (next) {
            afterTicks();
        }
        if (gameState.quitRequested) {
            break;
        }
        if (!next || ticksAtRest()) {
            rest(scheduler, clock);
        } else {
            clock.sleepUntil(*next);
        }
    }
    endTimerRounds();
}

int timerThread(const AfterTicks& afterTicks) {
    const TimerLoopClock clock = steadyTimerLoopClock();
    TickScheduler scheduler(gameTimers(), clock.now());
    runTimerLoop(scheduler, clock, afterTicks);
    return 0;
}

void startTimerThread(std::function<void()> atStart, AfterTicks afterTicks) {
    // The callables move into the closure and live as long as the thread needs them. Assigning
    // over a thread that is still joinable would terminate the program, so a second start needs
    // stopTimerThread first.
    timerThreadHandle() =
        std::thread([atStart = std::move(atStart), afterTicks = std::move(afterTicks)] {
            atStart();
            timerThread(afterTicks);
        });
}

void holdTimerLoop() {
    const std::lock_guard lock(gameMutex());
    loopHeld = true;
}

void releaseTimerLoop() {
    {
        const std::lock_guard lock(gameMutex());
        loopHeld = false;
    }
    wakeTimerThread();
}

void stopTimerThread() {
    requestQuit();
    // Not joinable when no thread was started or it was already joined. The caller must not hold
    // the game lock, or a tick waiting for it would keep join from returning.
    if (timerThreadHandle().joinable()) {
        timerThreadHandle().join();
    }
}
