// A strict reader of RIFF WAVE file images, as a sound player checks them:
// the RIFF size must match the file, a "fmt " chunk must come before the
// "data" chunk, and every chunk must lie inside the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct WaveContents {
    std::string problem;  // empty when the file is well formed
    std::uint16_t format = 0;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t byteRate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
    std::vector<std::int16_t> samples;  // when 16-bit PCM

    double seconds() const {
        return channels == 0 || sampleRate == 0
                   ? 0
                   : static_cast<double>(samples.size()) / channels / sampleRate;
    }
};

WaveContents readWave(const std::uint8_t* data, std::size_t size);
