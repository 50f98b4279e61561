// Setting quitRequested and waking the timer thread when it is set.
#pragma once

#include <chrono>

// Sets gameState.quitRequested and wakes a thread waiting in
// sleepUntilQuitOr at once.
void requestQuit();

// Sleeps until the deadline or until requestQuit is called, whichever comes
// first. Returns at once when quitRequested is already set.
void sleepUntilQuitOr(std::chrono::steady_clock::time_point deadline);
