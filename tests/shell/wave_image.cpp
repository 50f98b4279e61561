/*
 * Writes a WAVE image front to back: a 44-byte header, then the sample bytes. appendText adds the
 * tags and appendNumber the numbers, so the order of the calls in waveImage is the file's layout.
 */
#include "wave_image.h"

#include <string_view>

namespace {

void appendText(std::vector<std::uint8_t>& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

// Little-endian, as RIFF stores its numbers.
void appendNumber(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

}  // namespace

std::vector<std::uint8_t> waveImage(const WaveFormat& format, std::size_t frames,
                                    std::uint8_t fill) {
    // 16-bit stereo gives 2 * 2 = 4 bytes per frame.
    const std::uint32_t frameBytes = format.channels * (format.bitsPerSample / 8u);
    const auto dataBytes = static_cast<std::uint32_t>(frames * frameBytes);
    std::vector<std::uint8_t> image;
    appendText(image, "RIFF");
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36.
    appendNumber(image, 36 + dataBytes, 4);
    appendText(image, "WAVEfmt ");
    appendNumber(image, 16, 4);
    appendNumber(image, 1, 2);  // PCM
    appendNumber(image, format.channels, 2);
    appendNumber(image, format.rate, 4);
    appendNumber(image, format.rate * frameBytes, 4);
    appendNumber(image, frameBytes, 2);
    appendNumber(image, format.bitsPerSample, 2);
    appendText(image, "data");
    appendNumber(image, dataBytes, 4);
    image.resize(image.size() + dataBytes, fill);
    return image;
}
