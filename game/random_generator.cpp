/*
 * Keeps one 64-bit state that every output both reads and advances, so restoring a saved state
 * repeats the draws that followed it. Seeds come through a function pointer that falls back to the
 * calendar clock.
 */
#include "random_generator.h"

#include <ctime>

namespace {

// PCG32 (O'Neill): 64-bit linear congruential state, permuted 32-bit output.
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;

std::uint64_t state = 0;

std::uint32_t calendarSeconds() {
    return static_cast<std::uint32_t>(std::time(nullptr));
}

SeedSource seedSource = calendarSeconds;

std::uint32_t nextOutput() {
    const std::uint64_t old = state;
    state = old * kMultiplier + kIncrement;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
    const auto rotation = static_cast<std::uint32_t>(old >> 59U);
    // At rotation 0 the left shift would be by 32, which is undefined; the mask makes it 0.
    return (xorShifted >> rotation) | (xorShifted << ((32U - rotation) & 31U));
}

}  // namespace

std::uint32_t seedFromClock() {
    return seedSource();
}

void seedRandom(std::uint32_t seed) {
    state = 0;
    nextOutput();
    state += seed;
    // This step multiplies the seed through the state before the first draw reads it.
    nextOutput();
}

int drawRandom() {
    // The top 15 bits of a uniform 32-bit output are uniform over 0..32767.
    return static_cast<int>(nextOutput() >> 17U);
}

std::uint64_t randomState() {
    return state;
}

void setRandomState(std::uint64_t saved) {
    state = saved;
}

void setSeedSourceForTesting(SeedSource source) {
    seedSource = source != nullptr ? source : calendarSeconds;
}
