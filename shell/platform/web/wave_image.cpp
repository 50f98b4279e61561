/*
 * Walks the chunks of a RIFF image in memory and returns a view of its PCM samples without copying
 * them. readWave checks sizes before the helpers read, since littleEndian and tagAt check no
 * bounds themselves. The format chunk must come before the data chunk, whose length is judged by
 * it, and the walk ends at the data. The image must outlive the result, which points into it.
 */
#include "shell/platform/web/wave_image.h"

#include <string_view>

namespace web {

namespace {

constexpr std::uint16_t kPcmFormat = 1;

// Goes from the last byte down, so 44 AC 00 00 gives 0xAC44, or 44100.
std::uint32_t littleEndian(std::span<const std::uint8_t> bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    }
    return value;
}

bool tagAt(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view tag) {
    for (std::size_t i = 0; i < tag.size(); ++i) {
        if (bytes[at + i] != static_cast<std::uint8_t>(tag[i])) {
            return false;
        }
    }
    return true;
}

bool readFormat(std::span<const std::uint8_t> chunk, WaveSamples& wave) {
    // The fields read below end at byte 16; a longer format chunk passes and its extra bytes are
    // ignored.
    if (chunk.size() < 16 || littleEndian(chunk, 0, 2) != kPcmFormat) {
        return false;
    }
    wave.channels = static_cast<int>(littleEndian(chunk, 2, 2));
    wave.rate = static_cast<int>(littleEndian(chunk, 4, 4));
    wave.bitsPerSample = static_cast<int>(littleEndian(chunk, 14, 2));
    return (wave.channels == 1 || wave.channels == 2) &&
           (wave.bitsPerSample == 8 || wave.bitsPerSample == 16) && wave.rate > 0;
}

bool withinLength(const WaveSamples& wave) {
    // Multiplied in 64 bits, as a large rate times 4 bytes a frame would overflow 32.
    const std::uint64_t bytesPerSecond = static_cast<std::uint64_t>(wave.rate) *
                                         static_cast<std::uint64_t>(wave.channels) *
                                         static_cast<std::uint64_t>(wave.bitsPerSample / 8);
    return wave.samples.size() <= bytesPerSecond * kLongestSoundSeconds;
}

}  // namespace

std::optional<WaveSamples> readWave(std::span<const std::uint8_t> image) {
    if (image.size() < 12 || !tagAt(image, 0, "RIFF") || !tagAt(image, 8, "WAVE")) {
        return std::nullopt;
    }
    WaveSamples wave;
    bool formatRead = false;
    for (std::size_t at = 12; at + 8 <= image.size();) {
        const std::size_t size = littleEndian(image, at + 4, 4);
        const std::size_t body = at + 8;
        // The subtraction cannot wrap, as the loop condition keeps body within the image; body +
        // size could wrap where size_t has 32 bits.
        if (size > image.size() - body) {
            return std::nullopt;
        }
        const std::span<const std::uint8_t> chunk = image.subspan(body, size);
        if (tagAt(image, at, "fmt ")) {
            formatRead = readFormat(chunk, wave);
            if (!formatRead) {
                return std::nullopt;
            }
        } else if (tagAt(image, at, "data")) {
            wave.samples = chunk;
            if (!formatRead || !withinLength(wave)) {
                return std::nullopt;
            }
            return wave;
        }
        // Chunks are padded to an even size.
        at = body + size + (size % 2);
    }
    return std::nullopt;
}

}  // namespace web
