// BMP file images built from a few header fields, for tests and fuzz seeds.
#pragma once

#include <cstdint>
#include <vector>

#include "test_bytes.h"

struct BmpSpec {
    std::int32_t width = 4;
    std::int32_t height = 2;
    std::uint32_t pixelOffset = 54;
    std::uint16_t bitsPerPixel = 24;
    std::uint32_t compression = 0;
};

// The blue, green or red (channel 0, 1, 2) of pixel x of stored row row:
// different for neighbouring pixels and channels.
std::uint8_t sampleValue(std::size_t row, std::size_t x, std::size_t channel);

// A BMP file image with the header fields of spec and 24-bit rows padded to
// 4 bytes, filled with sampleValue; padding bytes are 0xee.
Bytes makeBmp(const BmpSpec& spec);
