// JPEG24bitXQ through GDI+ against the library's own BMP reader: for the same
// BMP file both must give the same record and the same pixels, bottom row
// first in red, green, blue, which shows the codec turns GDI+'s blue, green,
// red rows the right way round and in the right order. Widths whose rows
// carry alignment bytes are among them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "bmp_builder.h"
#include "tessork.h"
#include "tiny_gif.h"

namespace {

struct Decoded {
    Image24 image{-1, -1, -1, -1, -1, nullptr};
    std::vector<unsigned char> pixels;
    int result = 0;
};

template <typename Decoder>
Decoded decodeWith(Decoder decoder, Bytes bytes) {
    const Blob blob{bytes.data(), static_cast<std::uint32_t>(bytes.size())};
    Decoded decoded;
    decoded.result = decoder(&blob, &decoded.image);
    if (decoded.image.pixels != nullptr) {
        const std::size_t size = static_cast<std::size_t>(decoded.image.width) *
                                 static_cast<std::size_t>(decoded.image.height) * 3;
        decoded.pixels.assign(decoded.image.pixels, decoded.image.pixels + size);
        Free24BMP(&decoded.image);
    }
    return decoded;
}

class GdiplusCodec : public testing::TestWithParam<BmpSpec> {};

TEST_P(GdiplusCodec, DecodesABmpAsTheLibrarysOwnReaderDoes) {
    const Bytes bmp = makeBmp(GetParam());
    const Decoded own = decodeWith(BMP24bitXQ, bmp);
    ASSERT_EQ(own.result, TESSORK_BMP_DONE);
    const Decoded codec = decodeWith(JPEG24bitXQ, bmp);
    EXPECT_EQ(codec.result, 1);
    EXPECT_EQ(codec.image.pixelOffset, 0);
    EXPECT_EQ(codec.image.width, own.image.width);
    EXPECT_EQ(codec.image.height, own.image.height);
    EXPECT_EQ(codec.image.aux1, own.image.height);
    EXPECT_EQ(codec.image.aux2, own.image.width);
    EXPECT_EQ(codec.pixels, own.pixels);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GdiplusCodec,
                         testing::Values(BmpSpec{4, 2}, BmpSpec{5, 3}, BmpSpec{7, 1}, BmpSpec{1, 6},
                                         BmpSpec{33, 17}));

TEST(GdiplusCodecFailure, BytesThatAreNoPictureGiveAnEmptyReleasableImage) {
    for (const Bytes& bytes : {Bytes{}, Bytes{'n', 'o', ' ', 'p', 'i', 'c'}, Bytes(100, 0xff)}) {
        const Blob blob{const_cast<unsigned char*>(bytes.data()),
                        static_cast<std::uint32_t>(bytes.size())};
        Image24 image{-1, -1, -1, -1, -1, nullptr};
        EXPECT_EQ(JPEG24bitXQ(&blob, &image), 1);
        EXPECT_EQ(image.width, 0);
        EXPECT_EQ(image.height, 0);
        EXPECT_EQ(image.aux1, 0);
        EXPECT_EQ(image.aux2, 0);
        EXPECT_EQ(image.pixelOffset, 0);
        ASSERT_NE(image.pixels, nullptr);
        Free24BMP(&image);
    }
}

// JPEG24bitCappedXQ through GDI+: within its limits the pictures of JPEG24bitXQ, over them
// none, refused from the header before GDI+ decodes.
constexpr std::int32_t kMaxSide = 64;
constexpr std::uint32_t kMaxPixels = 2048;

Decoded decodeCapped(Bytes bytes) {
    return decodeWith(
        [](const Blob* blob, Image24* image) {
            return JPEG24bitCappedXQ(blob, image, kMaxSide, kMaxPixels);
        },
        std::move(bytes));
}

struct CappedCase {
    const char* name;
    Bytes encoded;
    bool admitted;
};

class GdiplusCappedCodec : public testing::TestWithParam<CappedCase> {};

TEST_P(GdiplusCappedCodec, DecodesWithinTheLimitsAndRefusesOverThem) {
    const Decoded capped = decodeCapped(GetParam().encoded);
    const Decoded uncapped = decodeWith(JPEG24bitXQ, GetParam().encoded);
    ASSERT_GT(uncapped.image.width * uncapped.image.height, 0);
    EXPECT_EQ(capped.result, 1);
    if (GetParam().admitted) {
        EXPECT_EQ(capped.image.width, uncapped.image.width);
        EXPECT_EQ(capped.image.height, uncapped.image.height);
        EXPECT_EQ(capped.pixels, uncapped.pixels);
    } else {
        EXPECT_EQ(capped.image.width, 0);
        EXPECT_EQ(capped.image.height, 0);
        EXPECT_EQ(capped.image.aux1, 0);
        EXPECT_EQ(capped.image.aux2, 0);
    }
}

// At the side and the pixel limit, one pixel over the side either way, over the pixel count.
INSTANTIATE_TEST_SUITE_P(Pictures, GdiplusCappedCodec,
                         testing::Values(CappedCase{"Bmp64x32", makeBmp({64, 32}), true},
                                         CappedCase{"Bmp32x64", makeBmp({32, 64}), true},
                                         CappedCase{"Bmp65x8", makeBmp({65, 8}), false},
                                         CappedCase{"Bmp8x65", makeBmp({8, 65}), false},
                                         CappedCase{"Bmp46x45", makeBmp({46, 45}), false},
                                         CappedCase{"Gif64x32", gifWithScreen(64, 32), true},
                                         CappedCase{"Gif65x8", gifWithScreen(65, 8), false},
                                         CappedCase{"Gif46x45", gifWithScreen(46, 45), false}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(GdiplusCappedCodecBomb, AHugeGifScreenIsRefused) {
    const Decoded capped = decodeCapped(gifWithScreen(18918, 18918));
    EXPECT_EQ(capped.result, 1);
    EXPECT_EQ(capped.image.width, 0);
    EXPECT_EQ(capped.image.height, 0);
}

}  // namespace
