/*
 * Builds repeatable noise in layers: an integer hash gives each lattice point a value,
 * periodicNoise blends the four values round a point, and fractalNoise adds up finer and fainter
 * copies. Wrapping the lattice indices makes the result repeat.
 */
#include "noise.h"

#include <cmath>

namespace {

std::uint32_t mixBits(std::uint32_t v) {
    v ^= v >> 16;
    v *= 0x7feb352dU;
    v ^= v >> 15;
    v *= 0x846ca68bU;
    v ^= v >> 16;
    return v;
}

int wrap(int v, int period) {
    // The remainder takes the sign of v, so -1 with period 16 gives -1 and is moved up to 15.
    const int r = v % period;
    return r < 0 ? r + period : r;
}

double fade(double t) {
    // Its slope is zero at 0 and 1, so neighbouring lattice cells join without a crease.
    return t * t * t * (t * (t * 6 - 15) + 10);
}

}  // namespace

double hashUnit(int x, int y, std::uint32_t seed) {
    const std::uint32_t h = mixBits(static_cast<std::uint32_t>(x) * 0x9e3779b1U ^
                                    mixBits(static_cast<std::uint32_t>(y) + seed * 0x85ebca77U));
    // Keeps the top 24 bits, so the largest result is 16777215 / 16777216, just below 1.
    return (h >> 8) * (1.0 / 16777216.0);
}

double periodicNoise(double x, double y, int period, std::uint32_t seed) {
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int x0 = wrap(static_cast<int>(fx), period);
    const int y0 = wrap(static_cast<int>(fy), period);
    // With period 16, the cell after 15 is 0, which closes the seam.
    const int x1 = wrap(x0 + 1, period);
    const int y1 = wrap(y0 + 1, period);
    const double tx = fade(x - fx);
    const double ty = fade(y - fy);
    const double top = hashUnit(x0, y0, seed) * (1 - tx) + hashUnit(x1, y0, seed) * tx;
    const double bottom = hashUnit(x0, y1, seed) * (1 - tx) + hashUnit(x1, y1, seed) * tx;
    return top * (1 - ty) + bottom * ty;
}

double fractalNoise(double x, double y, int period, int octaves, std::uint32_t seed) {
    double sum = 0;
    double weight = 1;
    double total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        const int scale = 1 << octave;
        // The period grows with the frequency, so each layer still repeats after the original
        // distance; the shifted seed keeps layers from being copies.
        sum += weight * periodicNoise(x * scale, y * scale, period * scale,
                                      seed + static_cast<std::uint32_t>(octave) * 101U);
        total += weight;
        weight *= 0.5;
    }
    // Needs at least one octave, or this divides zero by zero. Two octaves divide by 1.5.
    return sum / total;
}
