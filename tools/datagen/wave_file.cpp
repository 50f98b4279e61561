/*
 * Builds a whole WAVE file in memory: the header fields go out in file order, then the samples.
 * Two helpers append to one growing byte vector, so the order of the calls is the file layout.
 */
#include "wave_file.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

constexpr std::uint32_t kFormatChunkSize = 16;
constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint16_t kChannels = 1;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::uint16_t kBytesPerFrame = kChannels * kBitsPerSample / 8;
constexpr std::uint32_t kHeaderSize = 44;

void appendTag(std::vector<std::uint8_t>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

// Shifting picks the bytes out whatever the host's byte order: 0x0102 in 2 bytes becomes 02 01.
void appendLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

}  // namespace

std::vector<std::uint8_t> encodeWave(const SoundClip& clip) {
    const auto dataSize = static_cast<std::uint32_t>(clip.samples.size() * kBytesPerFrame);
    const auto rate = static_cast<std::uint32_t>(clip.sampleRate);
    std::vector<std::uint8_t> out;
    out.reserve(kHeaderSize + dataSize);
    appendTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field, 8 bytes: three samples give 36 + 6 = 42
    // in a 50-byte file.
    appendLittleEndian(out, kHeaderSize - 8 + dataSize, 4);
    appendTag(out, "WAVE");
    appendTag(out, "fmt ");
    appendLittleEndian(out, kFormatChunkSize, 4);
    appendLittleEndian(out, kPcmFormat, 2);
    appendLittleEndian(out, kChannels, 2);
    appendLittleEndian(out, rate, 4);
    appendLittleEndian(out, rate * kBytesPerFrame, 4);
    appendLittleEndian(out, kBytesPerFrame, 2);
    appendLittleEndian(out, kBitsPerSample, 2);
    appendTag(out, "data");
    appendLittleEndian(out, dataSize, 4);
    for (double sample : clip.samples) {
        // Samples beyond full scale clip instead of wrapping round: 1.5 rounds to 49151 and is
        // stored as 32767.
        const long value = std::clamp(std::lround(sample * 32767.0), -32768L, 32767L);
        appendLittleEndian(out, static_cast<std::uint32_t>(value), 2);
    }
    return out;
}
