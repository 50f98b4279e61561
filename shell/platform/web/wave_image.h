// The samples of a WAVE file image as OpenAL takes them: 8-bit unsigned or
// 16-bit signed little-endian PCM, one or two channels.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace web {

// The longest sound effect that plays; a longer one stays silent.
inline constexpr std::uint32_t kLongestSoundSeconds = 30;

struct WaveSamples {
    int channels = 0;
    int bitsPerSample = 0;
    int rate = 0;
    std::span<const std::uint8_t> samples;  // within the image
};

// The image's PCM samples, or none when it is damaged, not PCM of 8 or 16
// bits in one or two channels, or longer than kLongestSoundSeconds.
std::optional<WaveSamples> readWave(std::span<const std::uint8_t> image);

}  // namespace web
