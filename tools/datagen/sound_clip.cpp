/*
 * Builds a sound by adding layers into one buffer. A clip starts as silence of fixed length; tones
 * and noise add to what is already there and are cut at its end rather than extending it. Fading
 * and scaling act on the sum, so they belong after the layers.
 */
#include "sound_clip.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "noise.h"

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

double raisedCosine(double t) {
    return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(t, 0.0, 1.0));
}

}  // namespace

SoundClip silentClip(double seconds) {
    SoundClip clip;
    clip.samples.assign(static_cast<std::size_t>(std::lround(seconds * clip.sampleRate)), 0.0);
    return clip;
}

void addTone(SoundClip& clip, const Tone& tone) {
    const double dt = 1.0 / clip.sampleRate;
    const auto first = static_cast<std::size_t>(std::lround(tone.startSeconds * clip.sampleRate));
    std::vector<double> phases(tone.partials.size(), 0.0);
    for (std::size_t n = first; n < clip.samples.size(); ++n) {
        const double t = static_cast<double>(n - first) * dt;
        const double glide = std::exp(-t / tone.glideSeconds);
        const double hz = tone.endHz + (tone.startHz - tone.endHz) * glide;
        // The raised cosine clamps its input, so the attack stays at 1 once attackSeconds have
        // passed.
        const double attack = raisedCosine(t / tone.attackSeconds);
        double value = 0;
        for (std::size_t p = 0; p < tone.partials.size(); ++p) {
            const Partial& partial = tone.partials[p];
            value += partial.weight * std::exp(-t / partial.decaySeconds) * std::sin(phases[p]);
            // The phase is accumulated because the pitch changes from sample to sample: each step
            // adds only this sample's angle, which keeps the wave continuous through the glide.
            phases[p] += kTwoPi * hz * partial.ratio * dt;
        }
        clip.samples[n] += tone.amplitude * attack * value;
    }
}

void addNoiseSwell(SoundClip& clip, double startSeconds, double lengthSeconds, double fromHz,
                   double toHz, double amplitude, unsigned seed) {
    const double dt = 1.0 / clip.sampleRate;
    const auto first = static_cast<std::size_t>(std::lround(startSeconds * clip.sampleRate));
    const auto count = static_cast<std::size_t>(std::lround(lengthSeconds * clip.sampleRate));
    double smoothed = 0;
    for (std::size_t i = 0; i < count && first + i < clip.samples.size(); ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(count);
        // The cutoff moves by equal ratios, not equal steps: from 6000 to 1500 Hz, the halfway
        // point is 3000.
        const double cutoff = fromHz * std::pow(toHz / fromHz, t);
        // A higher cutoff brings k nearer 1, so the output follows the noise closely; a lower one
        // smooths it more.
        const double k = 1 - std::exp(-kTwoPi * cutoff * dt);
        const double white = 2 * hashUnit(static_cast<int>(i), 0, seed) - 1;
        smoothed += k * (white - smoothed);
        const double swell = std::sin(std::numbers::pi * t);
        clip.samples[first + i] += amplitude * swell * swell * smoothed;
    }
}

void fadeOut(SoundClip& clip, double fadeSeconds) {
    // A fade longer than the clip covers all of it; without the limit the unsigned subtraction
    // below would wrap.
    const auto length = std::min(
        clip.samples.size(), static_cast<std::size_t>(std::lround(fadeSeconds * clip.sampleRate)));
    const std::size_t start = clip.samples.size() - length;
    for (std::size_t i = 0; i < length; ++i) {
        // Runs from just under 1 down to exactly 0 at the last sample.
        const double t = static_cast<double>(i + 1) / static_cast<double>(length);
        clip.samples[start + i] *= 1 - raisedCosine(t);
    }
}

void normalise(SoundClip& clip, double peak) {
    double loudest = 0;
    for (double sample : clip.samples) {
        loudest = std::max(loudest, std::abs(sample));
    }
    // Silence has no peak to scale from and would divide by zero.
    if (loudest == 0) {
        return;
    }
    for (double& sample : clip.samples) {
        sample *= peak / loudest;
    }
}
