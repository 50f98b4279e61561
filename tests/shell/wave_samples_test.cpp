/*
 * Checks the length and format of what convertWave makes of a WAVE image, and that WaveSampleCache
 * tells sounds apart by their bytes and not by their address. The images come from waveImage,
 * whose fill byte gives two sounds of equal length different contents.
 */
#include "shell/platform/sdl2/wave_samples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "wave_image.h"

namespace {

constexpr int kOutputRate = 44100;
constexpr double kOutputFrameBytes = 4;  // 16-bit stereo

struct Length {
    std::string name;
    WaveFormat format;
    std::size_t frames;
    // False means that the conversion must give no samples at all.
    bool plays;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Length.
void PrintTo(const Length& length, std::ostream* out) {
    *out << length.name;
}

class WaveLength : public ::testing::TestWithParam<Length> {};

TEST_P(WaveLength, EffectsUpToThirtySecondsPlayAtTheOutputsFormat) {
    const Length& c = GetParam();
    const std::vector<std::uint8_t> samples =
        sdl2::convertWave(waveImage(c.format, c.frames, 0x60), kOutputRate);
    if (!c.plays) {
        EXPECT_TRUE(samples.empty());
        return;
    }
    // For 2205 frames at 22050 Hz this is 2205 * 44100 / 22050 * 4 = 17640 bytes. The tolerance of
    // 1% and 64 bytes, here about 240, leaves room for rounding at the ends.
    const double expected =
        static_cast<double>(c.frames) * kOutputRate / c.format.rate * kOutputFrameBytes;
    EXPECT_NEAR(static_cast<double>(samples.size()), expected, expected * 0.01 + 64);
}

// The limit goes by duration, not by the size of the image: 50000 frames at 1 Hz are only 100000
// bytes, yet would grow to 50000 * 44100 * 4 bytes, more than 8 GB.
INSTANTIATE_TEST_SUITE_P(
    Lengths, WaveLength,
    ::testing::Values(Length{"HalfASecondAt44kHz", {44100, 1, 16}, 22050, true},
                      Length{"StereoAt22kHz", {22050, 2, 16}, 2205, true},
                      Length{"ThirtySecondsAt8kHz", {8000, 1, 8}, std::size_t{30} * 8000, true},
                      Length{"ThirtyOneSecondsAt8kHz", {8000, 1, 8}, std::size_t{31} * 8000, false},
                      Length{"HundredKilobytesAt1Hz", {1, 1, 16}, 50000, false}),
    [](const ::testing::TestParamInfo<Length>& tested) { return tested.param.name; });

TEST(WaveSamples, ADamagedImageGivesNoSamples) {
    std::vector<std::uint8_t> image = waveImage({44100, 1, 16}, 100, 0);
    // Shorter than the 44 bytes that precede the samples in a plain PCM file, so no sample is
    // left.
    image.resize(22);
    EXPECT_TRUE(sdl2::convertWave(image, kOutputRate).empty());
    EXPECT_TRUE(sdl2::convertWave({}, kOutputRate).empty());
}

TEST(WaveSampleCache, NewBytesAtTheAddressOfOldOnesAreNewSamples) {
    const WaveFormat format{22050, 1, 8};
    std::vector<std::uint8_t> bytes = waveImage(format, 2205, 0x10);
    sdl2::WaveSampleCache cache(kOutputRate);
    // A copy, so that the comparison below does not depend on what the cache does with its entry.
    const std::vector<std::uint8_t> first = cache.samplesOf(bytes);
    ASSERT_FALSE(first.empty());
    const std::vector<std::uint8_t> rewritten = waveImage(format, 2205, 0x70);
    // Both images have the same format and frame count, so the new bytes fit exactly and neither
    // address nor size changes.
    std::copy(rewritten.begin(), rewritten.end(), bytes.begin());
    const std::vector<std::uint8_t>& second = cache.samplesOf(bytes);
    EXPECT_NE(second, first);
    EXPECT_EQ(second, sdl2::convertWave(rewritten, kOutputRate));
}

TEST(WaveSampleCache, TheSameBytesAnywhereAreConvertedOnce) {
    const std::vector<std::uint8_t> bytes = waveImage({22050, 1, 16}, 2205, 0x30);
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the same bytes elsewhere.
    const std::vector<std::uint8_t> copy = bytes;
    sdl2::WaveSampleCache cache(kOutputRate);
    // Equal addresses show that the second call found the stored entry.
    EXPECT_EQ(&cache.samplesOf(bytes), &cache.samplesOf(copy));
}

}  // namespace
