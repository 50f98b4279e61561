// JPEG24bitXQ on every kind of JPEG that libjpeg writes: the coding processes, the colour
// spaces, sampling factors common and unusual, restart markers. Each picture is a smooth
// gradient of odd size, so that partial blocks at the edges are covered too, compared pixel by
// pixel with what was encoded, within what the lossy coding changes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "decoded_picture.h"
#include "picture_encoders.h"

namespace {

constexpr std::uint32_t kWidth = 83;
constexpr std::uint32_t kHeight = 61;

// Colours kept away from the edges of the RGB cube: chroma subsampling cannot bring back a
// saturated corner exactly, and that loss is not what these tests look for.
constexpr std::uint16_t kLowest = 32;
constexpr std::uint16_t kHighest = 223;

// What lossy coding may change in a sample at quality 95. Chroma sampled at a third or a quarter
// of the width is widened by repeating each sample, not smoothly, so it strays further.
constexpr int kLossyTolerance = 4;
constexpr int kWideChromaTolerance = 10;

struct JpegCase {
    std::string name;
    SamplePicture encoded;
    JpegRecipe recipe;
    SamplePicture expected;
    int tolerance;
};

using Sampling = std::vector<std::pair<int, int>>;

const Sampling k444{{1, 1}, {1, 1}, {1, 1}};
const Sampling k420{{2, 2}, {1, 1}, {1, 1}};

JpegRecipe ycc(Sampling sampling) {
    JpegRecipe recipe;
    recipe.sampling = std::move(sampling);
    return recipe;
}

JpegRecipe progressive(JpegRecipe recipe) {
    recipe.progressive = true;
    return recipe;
}

JpegRecipe arithmetic(JpegRecipe recipe) {
    recipe.arithmetic = true;
    return recipe;
}

JpegRecipe restartEveryMcu(JpegRecipe recipe) {
    recipe.restartInterval = 1;
    return recipe;
}

JpegCase colourCase(std::string name, JpegRecipe recipe, int tolerance = kLossyTolerance) {
    const SamplePicture picture = gradientPicture(kWidth, kHeight, 3, kLowest, kHighest);
    return {std::move(name), picture, std::move(recipe), picture, tolerance};
}

// A 4:2:0 picture of a size that leaves most of its one MCU row or column empty.
JpegCase sizeCase(std::string name, std::uint32_t width, std::uint32_t height) {
    const SamplePicture picture = gradientPicture(width, height, 3, kLowest, kHighest);
    return {std::move(name), picture, ycc(k420), picture, kLossyTolerance};
}

JpegCase greyCase(std::string name, JpegRecipe recipe) {
    const SamplePicture grey = gradientPicture(kWidth, kHeight, 1, kLowest, kHighest);
    SamplePicture expected{kWidth, kHeight, 3, {}};
    for (const std::uint16_t sample : grey.samples) {
        expected.samples.insert(expected.samples.end(), 3, sample);
    }
    recipe.stored = JCS_GRAYSCALE;
    recipe.sampling = {{1, 1}};
    return {std::move(name), grey, std::move(recipe), expected, kLossyTolerance};
}

// The RGB that inks leave on white: each colour is the light its own ink and the black let
// through. Inks run up to 200 of 255, so that no colour is black throughout.
SamplePicture lightLeftBy(const SamplePicture& inks) {
    SamplePicture rgb{inks.width, inks.height, 3, {}};
    for (std::uint32_t y = 0; y < inks.height; ++y) {
        for (std::uint32_t x = 0; x < inks.width; ++x) {
            const double black = 1 - inks.at(x, y, 3) / 255.0;
            for (int c = 0; c < 3; ++c) {
                const double light = (255 - inks.at(x, y, c)) * black;
                rgb.samples.push_back(static_cast<std::uint16_t>(std::lround(light)));
            }
        }
    }
    return rgb;
}

// Adobe's writers store 255 minus each ink; libjpeg marks their files with an Adobe segment.
SamplePicture invertedInks(SamplePicture inks) {
    for (std::uint16_t& sample : inks.samples) {
        sample = 255 - sample;
    }
    return inks;
}

JpegCase inkCase(std::string name, J_COLOR_SPACE stored, bool adobe) {
    const SamplePicture inks = gradientPicture(kWidth, kHeight, 4, 0, 200);
    JpegRecipe recipe;
    recipe.stored = stored;
    recipe.adobeMarker = adobe;
    recipe.sampling = stored == JCS_YCCK ? Sampling{{2, 2}, {1, 1}, {1, 1}, {2, 2}}
                                         : Sampling{{1, 1}, {1, 1}, {1, 1}, {1, 1}};
    return {std::move(name), adobe ? invertedInks(inks) : inks, std::move(recipe),
            lightLeftBy(inks), kLossyTolerance};
}

JpegRecipe storedAsRgb() {
    JpegRecipe recipe;
    recipe.stored = JCS_RGB;
    return recipe;
}

std::vector<JpegCase> jpegCases() {
    return {
        colourCase("Baseline444", ycc(k444)),
        colourCase("Baseline420", ycc(k420)),
        colourCase("Baseline422", ycc({{2, 1}, {1, 1}, {1, 1}})),
        colourCase("Baseline440", ycc({{1, 2}, {1, 1}, {1, 1}})),
        colourCase("Baseline411", ycc({{4, 1}, {1, 1}, {1, 1}}), kWideChromaTolerance),
        colourCase("Baseline410", ycc({{4, 2}, {1, 1}, {1, 1}}), kWideChromaTolerance),
        colourCase("LumaThreeWide", ycc({{3, 1}, {1, 1}, {1, 1}}), kWideChromaTolerance),
        colourCase("ChromaFinerThanLuma", ycc({{1, 1}, {2, 2}, {2, 2}})),
        colourCase("AsymmetricFactors", ycc({{1, 2}, {2, 1}, {1, 1}})),
        colourCase("Progressive420", progressive(ycc(k420))),
        colourCase("Progressive440", progressive(ycc({{1, 2}, {1, 1}, {1, 1}}))),
        colourCase("Arithmetic420", arithmetic(ycc(k420))),
        colourCase("ArithmeticProgressive", arithmetic(progressive(ycc(k420)))),
        colourCase("RestartEveryMcu", restartEveryMcu(ycc(k420))),
        colourCase("RestartEveryMcuProgressive", restartEveryMcu(progressive(ycc(k420)))),
        colourCase("StoredAsRgb", storedAsRgb()),
        sizeCase("OnePixel", 1, 1),
        sizeCase("OneRow", 70, 1),
        sizeCase("OneColumn", 1, 70),
        greyCase("Greyscale", {}),
        greyCase("GreyscaleProgressive", progressive({})),
        inkCase("CmykPlain", JCS_CMYK, false),
        inkCase("CmykAdobeInverted", JCS_CMYK, true),
        inkCase("YcckAdobeInverted", JCS_YCCK, true),
    };
}

void PrintTo(const JpegCase& jpeg, std::ostream* out) {
    *out << jpeg.name;
}

class EveryJpeg : public testing::TestWithParam<JpegCase> {};

TEST_P(EveryJpeg, DecodesToTheEncodedPixels) {
    const JpegCase& jpeg = GetParam();
    const DecodedPicture decoded(encodeJpeg(jpeg.encoded, jpeg.recipe));
    EXPECT_EQ(differences(decoded, jpeg.expected, jpeg.tolerance), "");
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryJpeg, testing::ValuesIn(jpegCases()),
                         [](const auto& tested) { return tested.param.name; });

TEST(JpegImage, JpegCutInsideItsScanKeepsTheRowsItHolds) {
    const SamplePicture picture = gradientPicture(64, 64, 3);
    Bytes encoded = encodeJpeg(picture, ycc(k444));
    encoded.resize(encoded.size() / 2);
    const DecodedPicture decoded(encoded);
    ASSERT_EQ(decoded.image().width, 64);
    ASSERT_EQ(decoded.image().height, 64);
    for (std::uint32_t x = 0; x < picture.width; ++x) {
        const std::vector<int> rgb = decoded.rgbAt(x, 0);
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(rgb[c], picture.at(x, 0, c), 3) << "pixel " << x << " channel " << c;
        }
    }
}

}  // namespace
