/*
 * Checks the finished effects as a player would hear them: short, silent at both ends, loud but
 * not clipped, free of clicks and easy to tell apart. One table of names and maker functions feeds
 * both the parameterised tests and the plain ones, so an effect added there goes through every
 * check. Each test makes its clips afresh and measures the samples.
 */
#include "sound_effects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>
#include <string>

namespace {

struct EffectCase {
    std::string name;
    SoundClip (*make)();
};

void PrintTo(const EffectCase& c, std::ostream* os) {
    *os << c.name;
}

// Becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores.
std::string effectName(const testing::TestParamInfo<EffectCase>& info) {
    return info.param.name;
}

const std::vector<EffectCase>& effects() {
    // Built on the first call, so the table is ready when the suite below is registered during
    // static initialisation.
    static const std::vector<EffectCase> all = {
        {"RowsCleared", rowsClearedSound}, {"Turn", turnSound}, {"MenuMove", menuMoveSound}};
    return all;
}

// The loudest frequency between 100 Hz and 6 kHz, searched a quarter of a
// semitone apart with the Goertzel filter.
double dominantHz(const SoundClip& clip) {
    double bestHz = 0;
    // Below any real power, so that even a silent clip, with power 0 everywhere, yields a
    // frequency above zero and the logarithm of a ratio stays finite.
    double bestPower = -1;
    // An octave has 12 semitones of four steps each, hence the 48th root of 2. Equal ratios keep
    // the search as fine for low notes as for high ones.
    for (double hz = 100; hz < 6000; hz *= std::pow(2.0, 1.0 / 48)) {
        // The angle the tested wave advances from one sample to the next.
        const double w = 2 * std::numbers::pi * hz / clip.sampleRate;
        double s1 = 0;
        double s2 = 0;
        for (double sample : clip.samples) {
            const double s0 = sample + 2 * std::cos(w) * s1 - s2;
            s2 = s1;
            s1 = s0;
        }
        // The squared strength at this frequency comes from the last two filter states alone; the
        // phase is not needed for a comparison.
        const double power = s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2;
        if (power > bestPower) {
            bestPower = power;
            bestHz = hz;
        }
    }
    return bestHz;
}

class SoundEffect : public testing::TestWithParam<EffectCase> {};

TEST_P(SoundEffect, IsShort) {
    const SoundClip clip = GetParam().make();
    EXPECT_GT(clip.seconds(), 0.05);
    EXPECT_LT(clip.seconds(), 0.4);
}

TEST_P(SoundEffect, StartsAndEndsInSilence) {
    const SoundClip clip = GetParam().make();
    ASSERT_FALSE(clip.samples.empty());
    EXPECT_EQ(clip.samples.front(), 0);
    EXPECT_EQ(clip.samples.back(), 0);
}

TEST_P(SoundEffect, IsLoudEnoughWithoutClipping) {
    const SoundClip clip = GetParam().make();
    double peak = 0;
    for (double sample : clip.samples) {
        peak = std::max(peak, std::abs(sample));
    }
    // Full scale is 1, so the upper bound leaves headroom.
    EXPECT_GE(peak, 0.4);
    EXPECT_LE(peak, 0.75);
}

// A click is a jump between neighbouring samples far larger than any tone
// of the effect makes.
TEST_P(SoundEffect, HasNoClicks) {
    const SoundClip clip = GetParam().make();
    for (std::size_t i = 1; i < clip.samples.size(); ++i) {
        // Stops at the first click, as one bad effect could otherwise report thousands of samples.
        ASSERT_LT(std::abs(clip.samples[i] - clip.samples[i - 1]), 0.3) << "sample " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(TheThree, SoundEffect, testing::ValuesIn(effects()), effectName);

TEST(SoundEffects, DifferClearlyInPitchOrLength) {
    for (std::size_t i = 0; i < effects().size(); ++i) {
        for (std::size_t j = i + 1; j < effects().size(); ++j) {
            const SoundClip a = effects()[i].make();
            const SoundClip b = effects()[j].make();
            // Twelve semitones double the frequency, so the limit of 2 below means a ratio of
            // about 1.12.
            const double semitones = 12 * std::abs(std::log2(dominantHz(a) / dominantHz(b)));
            const double lengthRatio =
                std::max(a.seconds(), b.seconds()) / std::min(a.seconds(), b.seconds());
            // One clear difference is enough: two effects may share a pitch if one lasts at least
            // 1.3 times as long.
            EXPECT_TRUE(semitones >= 2 || lengthRatio >= 1.3)
                << effects()[i].name << " and " << effects()[j].name << ": " << semitones
                << " semitones apart, lengths in the ratio " << lengthRatio;
        }
    }
}

TEST(SoundEffects, AreTheSameOnEveryCall) {
    for (const EffectCase& effect : effects()) {
        // Exact equality, so any randomness in an effect has to start from the same state on each
        // call.
        EXPECT_EQ(effect.make().samples, effect.make().samples) << effect.name;
    }
}

}  // namespace
