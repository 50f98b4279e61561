// JPEG24bitXQ on PNG pictures of every colour type and bit depth, interlaced or not, with and
// without transparency: each comes out as its stored colours, scaled to 8 bits, alpha dropped.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "decoded_picture.h"
#include "picture_encoders.h"

namespace {

// Odd sizes, so that the interlaced passes end in partial rows and columns.
constexpr std::uint32_t kWidth = 13;
// A width of 13 also leaves the last byte of a row partly used at 1, 2 and 4 bits a sample: 13
// samples of 4 bits take six and a half bytes.
constexpr std::uint32_t kHeight = 11;

struct PngCase {
    std::string name;
    PngRecipe recipe;
};

// The casts wrap modulo 256: entry 3 is (116, 217, 17), its blue being 273 - 256. As 37 is odd,
// the reds of up to 256 entries all differ, so any wrong index shows.
std::vector<png_color> paletteOf(int entries) {
    std::vector<png_color> palette;
    palette.reserve(static_cast<std::size_t>(entries));
    for (int i = 0; i < entries; ++i) {
        palette.push_back({static_cast<png_byte>(i * 37 + 5), static_cast<png_byte>(250 - i * 11),
                           static_cast<png_byte>(i * 91)});
    }
    return palette;
}

PngRecipe recipe(int colourType, int bitDepth, bool interlaced = false) {
    PngRecipe png;
    png.colourType = colourType;
    png.bitDepth = bitDepth;
    png.interlaced = interlaced;
    if (colourType == PNG_COLOR_TYPE_PALETTE) {
        // The palette is as large as the depth can index, 16 entries at 4 bits, so every index
        // that fits the depth is valid. samplesFor reads its size later to choose the range of
        // indices.
        png.palette = paletteOf(1 << bitDepth);
    }
    return png;
}

// For the colour types without an alpha channel. Neither setting is looked at by expectedRgb, so a
// pixel is expected in its stored colour even where it is fully transparent.
PngRecipe withTransparency(PngRecipe png) {
    if (png.colourType == PNG_COLOR_TYPE_PALETTE) {
        // Shorter than the palette on purpose of the format: PNG treats the entries past the end
        // of this list as opaque.
        png.paletteAlpha = {0, 128, 255};
    } else {
        png.transparentColour = true;
    }
    return png;
}

int channelsOf(int colourType) {
    switch (colourType) {
        case PNG_COLOR_TYPE_GRAY_ALPHA:
            return 2;
        case PNG_COLOR_TYPE_RGB:
            return 3;
        case PNG_COLOR_TYPE_RGB_ALPHA:
            return 4;
    }
    // Grey and palette pictures both hold one sample a pixel, a grey level or an index.
    return 1;
}

// Samples over the whole range of the bit depth; palette indices over the whole palette.
SamplePicture samplesFor(const PngRecipe& png) {
    // The largest value a sample may take: 255 for a palette of 256 entries, 65535 at 16 bits,
    // which still fits the sample type.
    const int maxValue = png.colourType == PNG_COLOR_TYPE_PALETTE
                             ? static_cast<int>(png.palette.size()) - 1
                             : (1 << png.bitDepth) - 1;
    return gradientPicture(kWidth, kHeight, channelsOf(png.colourType), 0,
                           static_cast<std::uint16_t>(maxValue));
}

// Full scale maps to 255 at every depth, rounded to the nearest value: 1 at 2 bits gives 85. At 16
// bits this is not the same as keeping the high byte: 255 gives 1, where the high byte is 0.
std::uint16_t to8Bits(std::uint16_t sample, int bitDepth) {
    return static_cast<std::uint16_t>(std::lround(sample * 255.0 / ((1 << bitDepth) - 1)));
}

std::vector<std::uint16_t> expectedRgb(const SamplePicture& samples, const PngRecipe& png,
                                       std::uint32_t x, std::uint32_t y) {
    if (png.colourType == PNG_COLOR_TYPE_PALETTE) {
        // Palette colours are 8-bit whatever the depth of the indices, so they are not scaled.
        const png_color& colour = png.palette[samples.at(x, y, 0)];
        return {colour.red, colour.green, colour.blue};
    }
    // Grey repeats channel 0 three times. The alpha sample, channel 1 of grey or channel 3 of RGB,
    // is never read.
    const bool grey = (png.colourType & PNG_COLOR_MASK_COLOR) == 0;
    const auto channel = [&](int c) {
        return to8Bits(samples.at(x, y, grey ? 0 : c), png.bitDepth);
    };
    return {channel(0), channel(1), channel(2)};
}

// Built from the samples that go into the encoder, not from the encoded file, so the expectation
// does not depend on a PNG reader.
SamplePicture expectedPicture(const SamplePicture& samples, const PngRecipe& png) {
    SamplePicture expected{kWidth, kHeight, 3, {}};
    for (std::uint32_t y = 0; y < kHeight; ++y) {
        for (std::uint32_t x = 0; x < kWidth; ++x) {
            const std::vector<std::uint16_t> rgb = expectedRgb(samples, png, x, y);
            expected.samples.insert(expected.samples.end(), rgb.begin(), rgb.end());
        }
    }
    return expected;
}

// Each colour type appears at every depth PNG allows for it. The interlaced cases cover samples
// smaller than a byte, of one byte and of two.
std::vector<PngCase> pngCases() {
    return {
        {"Grey1", recipe(PNG_COLOR_TYPE_GRAY, 1)},
        {"Grey2", recipe(PNG_COLOR_TYPE_GRAY, 2)},
        {"Grey4", recipe(PNG_COLOR_TYPE_GRAY, 4)},
        {"Grey8", recipe(PNG_COLOR_TYPE_GRAY, 8)},
        {"Grey16", recipe(PNG_COLOR_TYPE_GRAY, 16)},
        {"Grey8Transparent", withTransparency(recipe(PNG_COLOR_TYPE_GRAY, 8))},
        {"GreyAlpha8", recipe(PNG_COLOR_TYPE_GRAY_ALPHA, 8)},
        {"GreyAlpha16", recipe(PNG_COLOR_TYPE_GRAY_ALPHA, 16)},
        {"Rgb8", recipe(PNG_COLOR_TYPE_RGB, 8)},
        {"Rgb16", recipe(PNG_COLOR_TYPE_RGB, 16)},
        {"Rgb8Transparent", withTransparency(recipe(PNG_COLOR_TYPE_RGB, 8))},
        {"Rgba8", recipe(PNG_COLOR_TYPE_RGB_ALPHA, 8)},
        {"Rgba16", recipe(PNG_COLOR_TYPE_RGB_ALPHA, 16)},
        {"Palette1", recipe(PNG_COLOR_TYPE_PALETTE, 1)},
        {"Palette2", recipe(PNG_COLOR_TYPE_PALETTE, 2)},
        {"Palette4", recipe(PNG_COLOR_TYPE_PALETTE, 4)},
        {"Palette8", recipe(PNG_COLOR_TYPE_PALETTE, 8)},
        {"Palette8Transparent", withTransparency(recipe(PNG_COLOR_TYPE_PALETTE, 8))},
        {"InterlacedRgb8", recipe(PNG_COLOR_TYPE_RGB, 8, true)},
        {"InterlacedPalette4", recipe(PNG_COLOR_TYPE_PALETTE, 4, true)},
        {"InterlacedGrey16", recipe(PNG_COLOR_TYPE_GRAY, 16, true)},
        {"InterlacedRgba16", recipe(PNG_COLOR_TYPE_RGB_ALPHA, 16, true)},
    };
}

void PrintTo(const PngCase& png, std::ostream* out) {
    *out << png.name;
}

class EveryPng : public testing::TestWithParam<PngCase> {};

TEST_P(EveryPng, DecodesToTheStoredColours) {
    const PngRecipe& png = GetParam().recipe;
    const SamplePicture samples = samplesFor(png);
    const DecodedPicture decoded(encodePng(samples, png));
    // The tolerance is zero because PNG is lossless and to8Bits fixes the rounding, so a decoder
    // that scales differently by even one level fails.
    EXPECT_EQ(differences(decoded, expectedPicture(samples, png), 0), "");
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryPng, testing::ValuesIn(pngCases()),
                         [](const auto& tested) { return tested.param.name; });

}  // namespace
