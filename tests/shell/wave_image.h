// WAVE file images built by the tests: uncompressed PCM of any rate,
// channel count and sample size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct WaveFormat {
    std::uint32_t rate;
    std::uint16_t channels;
    std::uint16_t bitsPerSample;
};

// A complete RIFF WAVE image of `frames` frames whose sample bytes are all
// `fill`.
std::vector<std::uint8_t> waveImage(const WaveFormat& format, std::size_t frames,
                                    std::uint8_t fill);
