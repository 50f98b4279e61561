// The program's one pseudo-random generator, shared by piece choice and the
// help-screen animation. The caller holds the game lock for every call.
#pragma once

#include <cstdint>

inline constexpr int kRandomRange = 32768;

// The low 32 bits of the calendar time in seconds: a new game's seed.
std::uint32_t seedFromClock();

// Starts the generator's sequence over from a seed; the same seed always
// gives the same draws.
void seedRandom(std::uint32_t seed);

// The next draw, evenly spread over 0..32767.
int drawRandom();

// The generator's whole state, to be put back later: where a recorded
// game played on the same generator leaves the live game's draws alone.
std::uint64_t randomState();
void setRandomState(std::uint64_t saved);

// Test seam: where seedFromClock takes its seed. The game never sets it.
using SeedSource = std::uint32_t (*)();
void setSeedSourceForTesting(SeedSource source);
