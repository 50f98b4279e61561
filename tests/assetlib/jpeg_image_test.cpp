// JPEG24bitXQ's result for each format the codec reads and for bytes it cannot read: the
// fields, the bottom-up row order, the empty image, and the limit on the pixel array.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "bmp_builder.h"
#include "decoded_picture.h"
#include "picture_encoders.h"

namespace {

// Top left red, top right green, bottom left blue, bottom right white; each quadrant whole
// 8 x 8 blocks, so that a JPEG keeps the colours flat.
const std::vector<std::uint8_t> kQuadrantColours{200, 30, 30,  30,  200, 30,
                                                 30,  30, 200, 240, 240, 240};

SamplePicture quadrants() {
    return quadrantPicture(48, 32, kQuadrantColours);
}

Bytes asJpeg(const SamplePicture& picture) {
    return encodeJpeg(picture, {});
}

Bytes asPng(const SamplePicture& picture) {
    return encodePng(picture, {});
}

// A GIF of the quadrant picture through a table of its four colours.
Bytes asGif(const SamplePicture& picture) {
    GifRecipe recipe{
        static_cast<int>(picture.width), static_cast<int>(picture.height), 0, {}, false, {}};
    for (std::size_t i = 0; i < 4; ++i) {
        recipe.globalColours.push_back(
            {kQuadrantColours[3 * i], kQuadrantColours[3 * i + 1], kQuadrantColours[3 * i + 2]});
    }
    GifFrame frame{0, 0, recipe.screenWidth, recipe.screenHeight, false, {}, {}};
    for (std::uint32_t y = 0; y < picture.height; ++y) {
        for (std::uint32_t x = 0; x < picture.width; ++x) {
            frame.indices.push_back(static_cast<std::uint8_t>((y < picture.height / 2 ? 0 : 2) +
                                                              (x < picture.width / 2 ? 0 : 1)));
        }
    }
    recipe.frames.push_back(frame);
    return encodeGif(recipe);
}

// Result 1, no offset, and the size twice: width and height, then the height and width again.
void expectFields(const DecodedPicture& decoded, std::int32_t width, std::int32_t height) {
    const Image24& image = decoded.image();
    EXPECT_EQ(decoded.result(), 1);
    EXPECT_EQ(image.pixelOffset, 0);
    EXPECT_EQ(image.width, width);
    EXPECT_EQ(image.height, height);
    EXPECT_EQ(image.aux1, height);
    EXPECT_EQ(image.aux2, width);
}

struct FormatCase {
    const char* name;
    Bytes (*encode)(const SamplePicture&);
    int tolerance;
};

void PrintTo(const FormatCase& format, std::ostream* out) {
    *out << format.name;
}

class EveryFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(EveryFormat, FieldsGiveTheSizeTwiceAndNoOffset) {
    expectFields(DecodedPicture(GetParam().encode(quadrants())), 48, 32);
}

TEST_P(EveryFormat, FirstPixelIsBottomLeftAndLastIsTopRight) {
    const DecodedPicture decoded(GetParam().encode(quadrants()));
    const Image24& image = decoded.image();
    ASSERT_EQ(image.width * image.height, 48 * 32);
    const unsigned char* first = image.pixels;
    const unsigned char* last = image.pixels + std::ptrdiff_t{48} * 32 * 3 - 3;
    const int tolerance = GetParam().tolerance;
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(first[c], kQuadrantColours[6 + c], tolerance) << "channel " << c;
        EXPECT_NEAR(last[c], kQuadrantColours[3 + c], tolerance) << "channel " << c;
    }
}

TEST_P(EveryFormat, EveryPixelIsInPlace) {
    const DecodedPicture decoded(GetParam().encode(quadrants()));
    EXPECT_EQ(differences(decoded, quadrants(), GetParam().tolerance), "");
}

INSTANTIATE_TEST_SUITE_P(Formats, EveryFormat,
                         testing::Values(FormatCase{"Jpeg", asJpeg, 4}, FormatCase{"Png", asPng, 0},
                                         FormatCase{"Gif", asGif, 0}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// A BMP gives the pixels BMP24bitXQ reads from it, in the fields of JPEG24bitXQ.
class EveryBmp : public testing::TestWithParam<BmpSpec> {};

TEST_P(EveryBmp, GivesThePixelsOfTheBmpReader) {
    const Bytes bmp = makeBmp(GetParam());
    const DecodedPicture decoded(bmp);
    Blob blob{const_cast<unsigned char*>(bmp.data()), static_cast<std::uint32_t>(bmp.size())};
    Image24 read{};
    ASSERT_EQ(BMP24bitXQ(&blob, &read), TESSORK_BMP_DONE);
    expectFields(decoded, read.width, read.height);
    const Image24& image = decoded.image();
    const std::size_t length = std::size_t{3} * read.width * read.height;
    EXPECT_EQ(Bytes(image.pixels, image.pixels + length), Bytes(read.pixels, read.pixels + length));
    Free24BMP(&read);
}

// Rows without padding, padded rows, and a top-down picture.
INSTANTIATE_TEST_SUITE_P(Bmps, EveryBmp,
                         testing::Values(BmpSpec{48, 32}, BmpSpec{5, 3}, BmpSpec{7, -4}),
                         [](const auto& tested) {
                             const BmpSpec& bmp = tested.param;
                             return std::to_string(bmp.width) + "x" +
                                    std::to_string(std::abs(bmp.height)) +
                                    (bmp.height < 0 ? "TopDown" : "");
                         });

Bytes prefix(const Bytes& encoded, std::size_t length) {
    return {encoded.begin(), encoded.begin() + static_cast<std::ptrdiff_t>(length)};
}

Bytes bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

struct UndecodableCase {
    const char* name;
    Bytes bytes;
};

void PrintTo(const UndecodableCase& bytes, std::ostream* out) {
    *out << bytes.name;
}

class Undecodable : public testing::TestWithParam<UndecodableCase> {};

TEST_P(Undecodable, GivesOneAndAnEmptyImage) {
    const DecodedPicture decoded(GetParam().bytes);
    expectFields(decoded, 0, 0);
    EXPECT_NE(decoded.image().pixels, nullptr);
    // The destructor hands the empty block to Free24BMP; the sanitizer build checks that it is
    // released exactly once.
}

// A frameless GIF: screen and colour table, then the trailer.
Bytes gifWithoutFrame() {
    return encodeGif({4, 4, 0, {{0, 0, 0}, {255, 255, 255}}, false, {}});
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, Undecodable,
    testing::Values(UndecodableCase{"NoBytes", {}},
                    UndecodableCase{"Text", bytesOf("not a picture at all")},
                    UndecodableCase{"JpegSignatureOnly", {0xFF, 0xD8, 0xFF}},
                    UndecodableCase{"JpegCutInsideItsHeader", prefix(asJpeg(quadrants()), 40)},
                    UndecodableCase{"PngCutInsideItsHeader", prefix(asPng(quadrants()), 20)},
                    UndecodableCase{"PngCutInsideItsData", prefix(asPng(quadrants()), 60)},
                    UndecodableCase{"GifCutInsideItsScreen", prefix(asGif(quadrants()), 9)},
                    UndecodableCase{"GifCutInsideItsFrame", prefix(asGif(quadrants()), 40)},
                    UndecodableCase{"GifWithoutFrame", gifWithoutFrame()},
                    UndecodableCase{"BmpCutInsideItsHeader", prefix(makeBmp({}), 30)},
                    UndecodableCase{"BmpWithoutPixels", makeBmp({0, 0})},
                    UndecodableCase{"BmpOf32Bits", makeBmp({4, 2, 54, 32})},
                    UndecodableCase{"BmpWithPixelsInsideItsHeaders", makeBmp({4, 2, 40})}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(JpegImage, NoBlobGivesAnEmptyImage) {
    Image24 image{-1, -1, -1, -1, -1, nullptr};
    EXPECT_EQ(JPEG24bitXQ(nullptr, &image), 1);
    EXPECT_EQ(image.width, 0);
    EXPECT_EQ(image.height, 0);
    Free24BMP(&image);
}

TEST(JpegImage, NoImageRecordStillGivesOne) {
    const Bytes encoded = asPng(quadrants());
    Blob blob{const_cast<unsigned char*>(encoded.data()),
              static_cast<std::uint32_t>(encoded.size())};
    EXPECT_EQ(JPEG24bitXQ(&blob, nullptr), 1);
}

// The JPEG with the size in its frame header replaced.
Bytes withAnnouncedSize(Bytes jpeg, std::uint16_t width, std::uint16_t height) {
    for (std::size_t i = 0; i + 8 < jpeg.size(); ++i) {
        const bool frameHeader = jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2);
        if (frameHeader) {
            jpeg[i + 5] = static_cast<std::uint8_t>(height >> 8);
            jpeg[i + 6] = static_cast<std::uint8_t>(height);
            jpeg[i + 7] = static_cast<std::uint8_t>(width >> 8);
            jpeg[i + 8] = static_cast<std::uint8_t>(width);
            return jpeg;
        }
    }
    ADD_FAILURE() << "no frame header in the JPEG";
    return jpeg;
}

Bytes smallJpeg(bool progressive) {
    JpegRecipe recipe;
    recipe.progressive = progressive;
    return encodeJpeg(gradientPicture(16, 16, 3), recipe);
}

// 16384 x 21846 x 3 bytes are 32 KiB over 1 GiB.
INSTANTIATE_TEST_SUITE_P(
    OverTheSizeLimit, Undecodable,
    testing::Values(
        UndecodableCase{"JpegJustOver", withAnnouncedSize(smallJpeg(false), 16384, 21846)},
        UndecodableCase{"JpegOfLargestSize", withAnnouncedSize(smallJpeg(false), 65500, 65500)},
        // 10000 x 10000 pixels fit the array, but not their coefficients in the decoder's memory.
        UndecodableCase{"ProgressiveJpegOverDecoderMemory",
                        withAnnouncedSize(smallJpeg(true), 10000, 10000)},
        UndecodableCase{"GifOfLargestScreen", gifWithScreen(65535, 65535)}),
    [](const auto& tested) { return std::string(tested.param.name); });

// A few bytes each, every scan costs the decoder a pass over the picture.
INSTANTIATE_TEST_SUITE_P(OverTheScanLimit, Undecodable,
                         testing::Values(UndecodableCase{"ProgressiveJpegOfThousandsOfScans",
                                                         withEmptyScans(smallJpeg(true), 5000)}),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
