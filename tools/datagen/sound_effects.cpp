/*
 * Composes each sound in the same order: silence of a set length, layers, a fade to zero, then
 * scaling to a peak. Because scaling comes last, the layer amplitudes set only the balance between
 * layers, and the final peak sets the level.
 */
#include "sound_effects.h"

#include <array>

namespace {

// A bell: a strong fundamental, a faster octave, and a quick inharmonic
// shimmer above.
std::vector<Partial> bellPartials(double decaySeconds) {
    return {{1.0, 1.0, decaySeconds},
            {2.0, 0.35, decaySeconds * 0.5},
            {3.0, 0.12, decaySeconds * 0.35},
            {4.16, 0.08, decaySeconds * 0.2}};
}

}  // namespace

SoundClip rowsClearedSound() {
    SoundClip clip = silentClip(0.36);
    constexpr std::array<double, 4> kChordHz = {783.99, 1046.50, 1318.51, 1567.98};
    for (std::size_t i = 0; i < kChordHz.size(); ++i) {
        const double start = 0.045 * static_cast<double>(i);
        // Equal start and end pitches make the glide time irrelevant, but it must not be zero
        // because addTone divides by it.
        addTone(clip, {start, kChordHz[i], kChordHz[i], 1, 0.004,
                       1.0 - 0.1 * static_cast<double>(i), bellPartials(0.11)});
    }
    addNoiseSwell(clip, 0.0, 0.22, 6000, 1500, 0.25, 5);
    fadeOut(clip, 0.03);
    normalise(clip, 0.6);
    return clip;
}

SoundClip turnSound() {
    SoundClip clip = silentClip(0.09);
    // The pitch falls from 640 toward 470 Hz with a 20 ms time constant, reaching about 533 Hz
    // after 20 ms.
    addTone(clip, {0.0,
                   640,
                   470,
                   0.02,
                   0.0015,
                   1.0,
                   {{1.0, 1.0, 0.024}, {2.63, 0.35, 0.010}, {4.1, 0.12, 0.006}}});
    fadeOut(clip, 0.015);
    normalise(clip, 0.7);
    return clip;
}

SoundClip menuMoveSound() {
    SoundClip clip = silentClip(0.15);
    const std::vector<Partial> soft = {{1.0, 1.0, 0.05}, {2.0, 0.15, 0.025}};
    addTone(clip, {0.0, 987.77, 987.77, 1, 0.004, 0.8, soft});
    addTone(clip, {0.055, 1318.51, 1318.51, 1, 0.004, 1.0, soft});
    fadeOut(clip, 0.02);
    normalise(clip, 0.5);
    return clip;
}
