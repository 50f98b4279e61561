/*
 * Walks the chunks of a WAVE image held in memory and collects the format and the samples. The
 * outer header is checked first, then each chunk's size before its body is touched, so the small
 * helpers can read without bounds checks of their own. The walk ends at the first data chunk, or
 * with a described problem and otherwise default contents.
 */
#include "wave_reader.h"

#include <cstring>

namespace {

// Starts at the last byte, which weighs most: 02 01 becomes 0x0102. At most 4 bytes fit the
// result.
std::uint32_t littleEndian(const std::uint8_t* p, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        value = (value << 8) | p[i];
    }
    return value;
}

bool hasTag(const std::uint8_t* p, const char* tag) {
    return std::memcmp(p, tag, 4) == 0;
}

// Reads 16 bytes of body; the caller makes sure they are there.
void readFormat(const std::uint8_t* body, WaveContents& wave) {
    wave.format = static_cast<std::uint16_t>(littleEndian(body, 2));
    wave.channels = static_cast<std::uint16_t>(littleEndian(body + 2, 2));
    wave.sampleRate = littleEndian(body + 4, 4);
    wave.byteRate = littleEndian(body + 8, 4);
    wave.blockAlign = static_cast<std::uint16_t>(littleEndian(body + 12, 2));
    wave.bitsPerSample = static_cast<std::uint16_t>(littleEndian(body + 14, 2));
}

void readSamples(const std::uint8_t* body, std::size_t size, WaveContents& wave) {
    // Other encodings are no error: the header fields are kept and the samples stay empty.
    if (wave.format != 1 || wave.bitsPerSample != 16) {
        return;
    }
    // An odd byte at the end is left out, so 5 bytes give two samples.
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        wave.samples.push_back(static_cast<std::int16_t>(littleEndian(body + i, 2)));
    }
}

WaveContents failed(std::string problem) {
    WaveContents wave;
    wave.problem = std::move(problem);
    return wave;
}

}  // namespace

WaveContents readWave(const std::uint8_t* data, std::size_t size) {
    if (size < 12 || !hasTag(data, "RIFF") || !hasTag(data + 8, "WAVE")) {
        return failed("no RIFF WAVE header");
    }
    // The RIFF size counts what follows its own field, that is, all but the first 8 bytes.
    if (littleEndian(data + 4, 4) != size - 8) {
        return failed("the RIFF size does not match the file");
    }
    WaveContents wave;
    bool haveFormat = false;
    std::size_t offset = 12;
    while (offset + 8 <= size) {
        const std::uint8_t* chunk = data + offset;
        const std::size_t chunkSize = littleEndian(chunk + 4, 4);
        // The loop condition keeps this subtraction from wrapping below zero, and comparing with
        // what is left avoids adding a huge chunk size to the offset.
        if (chunkSize > size - offset - 8) {
            return failed("a chunk runs past the end of the file");
        }
        if (hasTag(chunk, "fmt ")) {
            if (chunkSize < 16) {
                return failed("the fmt chunk is too short");
            }
            readFormat(chunk + 8, wave);
            haveFormat = true;
        } else if (hasTag(chunk, "data")) {
            if (!haveFormat) {
                return failed("data comes before fmt");
            }
            readSamples(chunk + 8, chunkSize, wave);
            return wave;
        }
        // Chunks start on even offsets: a body of 5 bytes is followed by one byte of padding, so
        // the next header lies 8 + 5 + 1 = 14 further on.
        offset += 8 + chunkSize + (chunkSize & 1);
    }
    return failed("no data chunk");
}
