// The game's own clock for what the shell shows for a while: the count of
// 10 ms ticks the timer thread has run. It stops while the timers rest in
// the pause. Read without the game lock from any thread.
#pragma once

#include <cstdint>

// How many ticks of the clock make a second.
inline constexpr std::uint64_t kTicksPerSecond = 100;

// Called by every fastTick, before anything else it does.
void countFastTick();

std::uint64_t fastTicksSoFar();
