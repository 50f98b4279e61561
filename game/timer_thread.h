// The timer thread: the nine game timers, run until quitRequested is set.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "tick_scheduler.h"

// The nine timers in creation order, with their intervals and actions.
std::vector<TimerSpec> gameTimers();

// The deadline of a rest: no tick is awaited, only an event.
inline constexpr TimerClock::time_point kNoDeadline = TimerClock::time_point::max();

// Where the timer loop reads the time and how it waits for the next tick;
// tests put a fake clock here to drive time without sleeping. A sleep until
// kNoDeadline is a rest, which lasts until an event that may end it.
struct TimerLoopClock {
    std::function<TimerClock::time_point()> now;
    std::function<void(TimerClock::time_point deadline)> sleepUntil;
};

// The real clock: the steady clock, and a sleep that requestQuit cuts short;
// a rest also ends at wakeTimerThread (quit_signal.h).
TimerLoopClock steadyTimerLoopClock();

// Called on the timer thread after every round of due ticks, outside the
// game lock: where the shell looks whether the ticks changed the picture.
using AfterTicks = std::function<void()>;

// Runs due ticks and sleeps until the next, until quitRequested is set.
// Each round of due ticks runs under one hold of the game lock, and tells
// the replay recorder its slot (game/replay/replay_recorder.h).
// While no tick can act (ticksAtRest) it rests instead, and the ticks that
// fall due meanwhile are dropped: the timers go on in their phase, as if
// those ticks had run and done nothing.
// While the loop is held (holdTimerLoop) it runs no round and rests the
// same way, and on release drops the ticks that fell due meanwhile.
void runTimerLoop(
    TickScheduler& scheduler, const TimerLoopClock& clock, const AfterTicks& afterTicks = [] {});

// The steps of a timer loop, for runTimerLoop and for a loop that runs the
// timers on a thread of its own (the page's frames); each takes the game lock.
// The start and the end of the rounds, told to the replay recorder.
void beginTimerRounds();
void endTimerRounds();

// A round of the ticks due by `now`, run whole under one hold of the game
// lock, so that an event falls only between two rounds and names the round
// before it; answers when the next tick falls due. None runs while the loop
// is held: then the answer is none, and the loop rests.
std::optional<TimerClock::time_point> runTimerRound(TickScheduler& scheduler,
                                                    TimerClock::time_point now);

// Ends a rest at `now`: the ticks that fell due meanwhile are dropped and
// the timers stand as after a round in the slot before their next tick.
// While the loop is held the rest goes on (false), so that the ticks of the
// whole hold are dropped at once, on release.
bool endTimerRest(TickScheduler& scheduler, TimerClock::time_point now);

// For the shell, which plays a recorded game on the same globals; each takes
// the game lock. Once holdTimerLoop returns no round of the timer loop runs
// until releaseTimerLoop, which wakes the loop: its rest then ends as any
// rest does, and the live recording marks it as one.
void holdTimerLoop();
void releaseTimerLoop();

// The thread body: the game timers on the real clock. Returns 0.
int timerThread(const AfterTicks& afterTicks = [] {});

// Starts timerThread on a thread of its own, which first runs `atStart`
// (where the shell names the thread, for instance).
void startTimerThread(
    std::function<void()> atStart, AfterTicks afterTicks = [] {});

// Requests quitting and waits for the timer thread to finish, so that no
// tick runs any more (and no tick can start a sound) once it returns.
// Does nothing when the thread was never started.
void stopTimerThread();
