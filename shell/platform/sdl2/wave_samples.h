// WAVE file images turned into what the SDL2 port's sound output plays:
// signed 16-bit stereo samples in the machine's byte order, at the output's
// rate. The output is opened for exactly that format and channel count.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace sdl2 {

// The longest sound effect that plays; a longer one stays silent.
inline constexpr int kLongestSoundSeconds = 30;

// The samples of `wave` at `outputRate`, or none when the image is damaged,
// longer than kLongestSoundSeconds or cannot be converted. Throws
// std::bad_alloc when memory runs out.
std::vector<std::uint8_t> convertWave(std::span<const std::uint8_t> wave, int outputRate);

// Converted samples of the images played so far, by the images' bytes: an
// image is converted once however often it plays, and new bytes at the
// address of old ones are new bytes.
class WaveSampleCache {
  public:
    explicit WaveSampleCache(int outputRate) : outputRate_(outputRate) {}

    // The samples of `wave`, converted on its first request.
    const std::vector<std::uint8_t>& samplesOf(std::span<const std::uint8_t> wave);

  private:
    int outputRate_;
    std::map<std::string, std::vector<std::uint8_t>, std::less<>> converted_;
};

}  // namespace sdl2
