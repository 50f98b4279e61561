// Setting quitRequested, and waking the timer thread when it is set or when
// an event may end its rest.
#pragma once

#include <chrono>
#include <cstdint>

// Sets gameState.quitRequested and wakes a thread waiting in
// sleepUntilQuitOr or restUntilWokenAfter at once.
void requestQuit();

// Sleeps until the deadline or until requestQuit is called, whichever comes
// first. Returns at once when quitRequested is already set.
void sleepUntilQuitOr(std::chrono::steady_clock::time_point deadline);

// Wakes the timer thread from its rest: called after every event that may
// end one (a key, a focus change). Cheap when nothing rests.
void wakeTimerThread();

// How many times wakeTimerThread has been called so far.
std::uint64_t timerWakeCount();

// Sleeps until wakeTimerThread has been called more than `wakesSeen` times
// in all, or until requestQuit is called, and returns the count then. So a
// wake that comes between a caller's decision to rest and its sleep ends the
// sleep at once instead of being missed.
std::uint64_t restUntilWokenAfter(std::uint64_t wakesSeen);
