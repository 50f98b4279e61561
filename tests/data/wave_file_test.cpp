/*
 * Checks the encoding of a clip as a 16-bit mono WAVE file, mostly by reading the bytes back with
 * the strict test reader. Header fields are tested over several rates and lengths, sample
 * conversion over single values. The last test looks at raw bytes, so that a byte order mistake
 * shared by writer and reader would still show.
 */
#include "wave_file.h"

#include <gtest/gtest.h>

#include <ostream>

#include "wave_reader.h"

namespace {

struct ClipShape {
    int sampleRate;
    std::size_t sampleCount;
};

void PrintTo(const ClipShape& c, std::ostream* os) {
    *os << c.sampleCount << " samples at " << c.sampleRate << " Hz";
}

class WaveHeader : public testing::TestWithParam<ClipShape> {};

TEST_P(WaveHeader, DescribesSixteenBitMonoPcm) {
    const ClipShape shape = GetParam();
    SoundClip clip;
    clip.sampleRate = shape.sampleRate;
    clip.samples.assign(shape.sampleCount, 0.25);
    const std::vector<std::uint8_t> file = encodeWave(clip);
    // The 44 bytes are 12 of RIFF header, 8 + 16 of fmt chunk and 8 of data chunk header; each
    // sample then adds 2.
    EXPECT_EQ(file.size(), 44 + 2 * shape.sampleCount);
    const WaveContents wave = readWave(file.data(), file.size());
    // Stops here on a malformed file, since the fields below would then hold only defaults.
    ASSERT_EQ(wave.problem, "");
    EXPECT_EQ(wave.format, 1);
    EXPECT_EQ(wave.channels, 1);
    EXPECT_EQ(wave.bitsPerSample, 16);
    EXPECT_EQ(wave.blockAlign, 2);
    EXPECT_EQ(wave.sampleRate, static_cast<std::uint32_t>(shape.sampleRate));
    EXPECT_EQ(wave.byteRate, static_cast<std::uint32_t>(shape.sampleRate) * 2);
    EXPECT_EQ(wave.samples.size(), shape.sampleCount);
}

// The lengths include a clip without samples, which must still give a complete header.
INSTANTIATE_TEST_SUITE_P(RatesAndLengths, WaveHeader,
                         testing::Values(ClipShape{22050, 0}, ClipShape{22050, 1},
                                         ClipShape{44100, 1000}, ClipShape{44100, 17640},
                                         ClipShape{8000, 3}));

struct SampleCase {
    double value;
    std::int16_t stored;
};

void PrintTo(const SampleCase& c, std::ostream* os) {
    *os << c.value;
}

class WaveSample : public testing::TestWithParam<SampleCase> {};

TEST_P(WaveSample, IsRoundedAndClampedToSixteenBits) {
    SoundClip clip;
    clip.samples = {GetParam().value};
    const std::vector<std::uint8_t> file = encodeWave(clip);
    const WaveContents wave = readWave(file.data(), file.size());
    ASSERT_EQ(wave.samples.size(), 1u);
    EXPECT_EQ(wave.samples[0], GetParam().stored);
}

// Values are scaled by 32767, so 0.5 becomes 16383.5 and rounds to 16384, and -0.25 becomes
// -8191.75 and rounds to -8192. A value of -1 reaches only -32767; -32768 appears just by
// clamping, as for -3.
INSTANTIATE_TEST_SUITE_P(Values, WaveSample,
                         testing::Values(SampleCase{0, 0}, SampleCase{1, 32767},
                                         SampleCase{-1, -32767}, SampleCase{0.5, 16384},
                                         SampleCase{-0.25, -8192}, SampleCase{1.7, 32767},
                                         SampleCase{-3, -32768}, SampleCase{1.0 / 32767, 1}));

TEST(WaveFile, StoresSamplesLeastSignificantByteFirst) {
    SoundClip clip;
    clip.samples = {258.0 / 32767};  // 0x0102
    const std::vector<std::uint8_t> file = encodeWave(clip);
    ASSERT_EQ(file.size(), 46u);
    // Offset 44 is the first byte after the header.
    EXPECT_EQ(file[44], 0x02);
    EXPECT_EQ(file[45], 0x01);
}

}  // namespace
