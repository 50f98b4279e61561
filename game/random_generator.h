// The program's one pseudo-random generator, shared by piece choice and the
// help-screen animation. The caller holds the game lock for every call.
#pragma once

#include <cstdint>

inline constexpr int kRandomRange = 32768;

// Seeds the generator from the low 32 bits of the calendar time in seconds.
void seedRandomFromClock();

// The next draw, evenly spread over 0..32767.
int drawRandom();

// Test seam: where seedRandomFromClock takes its seed. The game never sets it.
using SeedSource = std::uint32_t (*)();
void setSeedSourceForTesting(SeedSource source);
