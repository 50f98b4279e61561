/*
 * Checks the building blocks of synthesised sound: a silent clip is made first, then tones or
 * noise are added to it in place, and finally it can be faded and scaled. The tests read the
 * samples directly, mostly through their peak or their sign changes.
 */
#include "sound_clip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Looks at magnitudes, so a negative sample counts as loud as a positive one. The result is 0 when
// from lies at or past the end.
double peakOf(const SoundClip& clip, std::size_t from = 0) {
    double peak = 0;
    for (std::size_t i = from; i < clip.samples.size(); ++i) {
        peak = std::max(peak, std::abs(clip.samples[i]));
    }
    return peak;
}

// Only the start differs between tests; the pitch is 440 Hz throughout.
Tone plainTone(double start) {
    return {start, 440, 440, 1, 0.005, 1.0, {{1.0, 1.0, 0.1}}};
}

TEST(SilentClip, LastsTheGivenTime) {
    const SoundClip clip = silentClip(0.25);
    EXPECT_EQ(clip.samples.size(), static_cast<std::size_t>(kSampleRate / 4));
    EXPECT_DOUBLE_EQ(clip.seconds(), 0.25);
    EXPECT_EQ(peakOf(clip), 0);
}

TEST(AddTone, IsSilentBeforeItsStartAndRisesFromZero) {
    SoundClip clip = silentClip(0.2);
    addTone(clip, plainTone(0.05));
    const auto start = static_cast<std::size_t>(0.05 * kSampleRate);
    // The sample at the start itself is included, because the tone has to rise from zero there.
    for (std::size_t i = 0; i <= start; ++i) {
        EXPECT_EQ(clip.samples[i], 0) << i;
    }
    EXPECT_GT(peakOf(clip, start), 0.5);
}

TEST(AddTone, SoundsAtItsPitch) {
    SoundClip clip = silentClip(0.2);
    addTone(clip, plainTone(0));
    int crossings = 0;
    for (std::size_t i = 1; i < clip.samples.size(); ++i) {
        // A wave changes sign twice a cycle, hence the halving below. At 440 Hz, 0.2 s holds 88
        // cycles or about 176 changes; one change more or less moves the result by 2.5 Hz, so the
        // tolerance of 10 allows four.
        crossings += (clip.samples[i - 1] < 0) != (clip.samples[i] < 0);
    }
    EXPECT_NEAR(crossings / 2.0 / clip.seconds(), 440, 10);
}

TEST(AddTone, DiesAway) {
    SoundClip clip = silentClip(0.5);
    addTone(clip, plainTone(0));
    const auto late = static_cast<std::size_t>(0.45 * kSampleRate);
    EXPECT_LT(peakOf(clip, late), 0.02);
}

TEST(AddNoiseSwell, StaysInsideItsSpanAndDependsOnItsSeed) {
    SoundClip first = silentClip(0.3);
    SoundClip second = silentClip(0.3);
    addNoiseSwell(first, 0.1, 0.1, 4000, 1000, 0.5, 1);
    // Only the last argument, the seed, differs from the call above.
    addNoiseSwell(second, 0.1, 0.1, 4000, 1000, 0.5, 2);
    const auto start = static_cast<std::size_t>(0.1 * kSampleRate);
    const auto end = static_cast<std::size_t>(0.2 * kSampleRate);
    EXPECT_EQ(peakOf(silentClip(0.1)), 0);
    for (std::size_t i = 0; i < first.samples.size(); ++i) {
        if (i < start || i >= end) {
            EXPECT_EQ(first.samples[i], 0) << i;
        }
    }
    // A swell that added nothing would pass the loop above, so some sound is required too.
    EXPECT_GT(peakOf(first), 0.01);
    EXPECT_NE(first.samples, second.samples);
}

TEST(FadeOut, EndsInExactSilenceAndLeavesTheRestAlone) {
    SoundClip clip = silentClip(0.1);
    // A constant level makes the fade's own shape the only thing that can change a sample.
    std::fill(clip.samples.begin(), clip.samples.end(), 0.5);
    fadeOut(clip, 0.02);
    const auto fadeStart = clip.samples.size() - static_cast<std::size_t>(0.02 * kSampleRate);
    EXPECT_EQ(clip.samples.back(), 0);
    EXPECT_EQ(clip.samples[fadeStart - 1], 0.5);
    for (std::size_t i = fadeStart + 1; i < clip.samples.size(); ++i) {
        EXPECT_LE(clip.samples[i], clip.samples[i - 1]) << i;
    }
}

TEST(Normalise, ScalesTheLoudestSampleToThePeak) {
    SoundClip clip = silentClip(0.01);
    // The loudest sample is negative, so the peak must be found by magnitude. The factor is 0.8 /
    // 0.2 = 4, which takes 0.1 to 0.4.
    clip.samples[3] = -0.2;
    clip.samples[7] = 0.1;
    normalise(clip, 0.8);
    EXPECT_DOUBLE_EQ(clip.samples[3], -0.8);
    EXPECT_DOUBLE_EQ(clip.samples[7], 0.4);
}

}  // namespace
