/*
 * Builds BMP images in memory from a few header fields, valid or deliberately not. makeBmp stores
 * the header fields as given, even where they contradict the 24-bit pixels it writes, and
 * sampleValue lets a test recompute any pixel.
 */
#include "bmp_builder.h"

namespace {

void storeLittleEndian32(Bytes& bytes, std::size_t offset, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

}  // namespace

std::uint8_t sampleValue(std::size_t row, std::size_t x, std::size_t channel) {
    // The cast keeps the sum modulo 256: row 7, x 0, channel 0 gives 260, stored as 4.
    return static_cast<std::uint8_t>(row * 37 + x * 11 + channel * 101 + 1);
}

Bytes makeBmp(const BmpSpec& spec) {
    const std::size_t width = spec.width < 0 ? 0 : static_cast<std::size_t>(spec.width);
    // Negating in 64 bits lets the lowest height, INT32_MIN, become 2147483648 without overflow.
    const std::size_t rows = static_cast<std::size_t>(
        spec.height < 0 ? -static_cast<std::int64_t>(spec.height) : spec.height);
    // Rounds up to a multiple of 4: width 3 needs 9 bytes and gets 12, width 4 keeps its 12.
    const std::size_t stride = (width * 3 + 3) / 4 * 4;
    // The header fills bytes 0 to 53, so pixelOffset must be at least 54.
    Bytes bmp(spec.pixelOffset + stride * rows, 0xee);
    bmp[0] = 'B';
    bmp[1] = 'M';
    storeLittleEndian32(bmp, 2, static_cast<std::uint32_t>(bmp.size()));
    storeLittleEndian32(bmp, 6, 0);
    storeLittleEndian32(bmp, 10, spec.pixelOffset);
    storeLittleEndian32(bmp, 14, 40);
    storeLittleEndian32(bmp, 18, static_cast<std::uint32_t>(spec.width));
    storeLittleEndian32(bmp, 22, static_cast<std::uint32_t>(spec.height));
    bmp[26] = 1;
    bmp[27] = 0;
    bmp[28] = static_cast<std::uint8_t>(spec.bitsPerPixel);
    bmp[29] = static_cast<std::uint8_t>(spec.bitsPerPixel >> 8);
    storeLittleEndian32(bmp, 30, spec.compression);
    storeLittleEndian32(bmp, 34, static_cast<std::uint32_t>(stride * rows));
    storeLittleEndian32(bmp, 38, 2835);
    storeLittleEndian32(bmp, 42, 3780);
    storeLittleEndian32(bmp, 46, 0);
    storeLittleEndian32(bmp, 50, 0);
    // With no width there are no pixels, however many rows the header says.
    for (std::size_t row = 0; width > 0 && row < rows; ++row) {
        for (std::size_t x = 0; x < width; ++x) {
            for (std::size_t channel = 0; channel < 3; ++channel) {
                bmp[spec.pixelOffset + row * stride + x * 3 + channel] =
                    sampleValue(row, x, channel);
            }
        }
    }
    return bmp;
}
