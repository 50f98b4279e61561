/*
 * Encodes a smooth gradient as JPEG and checks the result at two levels: the markers and frame
 * header in the raw bytes, then the pixels after decoding through the library. Lossy coding rules
 * out an exact pixel match, so the decoded picture is judged by its average error. The encoder
 * must also be repeatable and refuse an empty picture.
 */
#include "jpeg_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>

#include "tessork.h"

namespace {

Picture gradient(int width, int height) {
    return renderPicture(width, height, 1, [=](double x, double y) {
        return Colour{x / width, y / height, 0.5};
    });
}

// Width and height from the frame header (SOF0, baseline) of a JPEG file.
std::pair<int, int> frameSize(const std::vector<std::uint8_t>& jpeg) {
    // The scan starts after the two-byte start marker. Height sits at offsets 5 and 6 from the
    // frame marker and width at 7 and 8, high byte first, so 0x01 0x00 reads as 256. No frame
    // header gives 0 by 0, which no case expects.
    for (std::size_t i = 2; i + 8 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xff && jpeg[i + 1] == 0xc0) {
            return {jpeg[i + 7] << 8 | jpeg[i + 8], jpeg[i + 5] << 8 | jpeg[i + 6]};
        }
    }
    return {0, 0};
}

struct SizeCase {
    int width;
    int height;
};

void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height;
}

class JpegEncoding : public testing::TestWithParam<SizeCase> {};

TEST_P(JpegEncoding, WritesABaselineFileOfThePicturesSize) {
    const SizeCase size = GetParam();
    const std::vector<std::uint8_t> jpeg = encodeJpeg(gradient(size.width, size.height), 90);
    ASSERT_GT(jpeg.size(), 4u);
    EXPECT_EQ(jpeg[0], 0xff);
    EXPECT_EQ(jpeg[1], 0xd8);
    EXPECT_EQ(jpeg[jpeg.size() - 2], 0xff);
    EXPECT_EQ(jpeg[jpeg.size() - 1], 0xd9);
    EXPECT_EQ(frameSize(jpeg), std::make_pair(size.width, size.height));
}

// Read back as the game reads it: through the library, bottom row first.
TEST_P(JpegEncoding, DecodesThroughTheLibraryCloseToThePicture) {
    const SizeCase size = GetParam();
    const Picture picture = gradient(size.width, size.height);
    std::vector<std::uint8_t> jpeg = encodeJpeg(picture, 92);
    // The blob only points into the vector, which must stay alive and unresized during decoding.
    Blob blob{jpeg.data(), static_cast<std::uint32_t>(jpeg.size())};
    Image24 image{};
    ASSERT_EQ(JPEG24bitXQ(&blob, &image), 1);
    ASSERT_EQ(image.width, size.width);
    ASSERT_EQ(image.height, size.height);
    double error = 0;
    for (int row = 0; row < size.height; ++row) {
        // In a picture 16 rows high, decoded row 0 is compared with row 15.
        const int y = size.height - 1 - row;
        for (int x = 0; x < size.width; ++x) {
            for (int c = 0; c < 3; ++c) {
                const int decoded = image.pixels[(row * size.width + x) * 3 + c];
                const int original = picture.rgb[(y * size.width + x) * 3 + c];
                error += std::abs(decoded - original);
            }
        }
    }
    // The pixels belong to the library and are released only after the last read.
    Free24BMP(&image);
    // Mean difference per channel, on the 0 to 255 scale.
    EXPECT_LT(error / (size.width * size.height * 3), 2.0);
}

INSTANTIATE_TEST_SUITE_P(TextureSizes, JpegEncoding,
                         testing::Values(SizeCase{128, 128}, SizeCase{256, 256}, SizeCase{64, 16},
                                         SizeCase{8, 8}));

TEST(JpegEncoding, GivesTheSameBytesEveryTime) {
    const Picture picture = gradient(64, 64);
    EXPECT_EQ(encodeJpeg(picture, 92), encodeJpeg(picture, 92));
}

TEST(JpegEncoding, RefusesAnEmptyPicture) {
    EXPECT_THROW(encodeJpeg(Picture{}, 92), JpegError);
}

}  // namespace
