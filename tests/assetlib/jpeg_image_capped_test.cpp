// JPEG24bitCappedXQ: within its limits it gives what JPEG24bitXQ gives; a picture over them,
// in any format, comes out as one that does not decode.
#include <gtest/gtest.h>

#include <string>

#include "bmp_builder.h"
#include "decoded_picture.h"
#include "picture_encoders.h"

namespace {

// The two limits are set so that each can be broken alone: 64 x 32 is exactly 2048 pixels, 65 x 8
// breaks only the side with 520 pixels, and 46 x 45 breaks only the count with 2070.
constexpr std::int32_t kMaxSide = 64;
constexpr std::uint32_t kMaxPixels = 2048;

SamplePicture pictureOf(int width, int height) {
    return gradientPicture(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height),
                           3);
}

Bytes jpegOf(int width, int height) {
    return encodeJpeg(pictureOf(width, height), {});
}

Bytes pngOf(int width, int height) {
    return encodePng(pictureOf(width, height), {});
}

Bytes bmpOf(int width, int height) {
    return makeBmp({width, height});
}

// Each encoder has this one signature, so that the cases can be built by crossing every format
// with every size.
struct Format {
    const char* name;
    Bytes (*encode)(int width, int height);
};

struct Size {
    int width;
    int height;
    bool admitted;
};

struct CappedCase {
    std::string name;
    Bytes encoded;
    bool admitted;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CappedCase. It prints the name in place of the encoded bytes.
void PrintTo(const CappedCase& capped, std::ostream* out) {
    *out << capped.name;
}

// Four formats by five sizes, plus one GIF whose 18918 x 18918 pixels take 1073672172 bytes
// decoded. That is just under 1 GiB, so the caps have to refuse it, not the library's own limit.
std::vector<CappedCase> cappedCases() {
    const Format formats[]{
        {"Jpeg", jpegOf}, {"Png", pngOf}, {"Gif", gifWithScreen}, {"Bmp", bmpOf}};
    // At the side and the pixel limit, one pixel over the side either way, and within the side
    // but 22 pixels over the count.
    const Size sizes[]{
        {64, 32, true}, {32, 64, true}, {65, 8, false}, {8, 65, false}, {46, 45, false}};
    std::vector<CappedCase> cases;
    for (const Format& format : formats) {
        for (const Size& size : sizes) {
            cases.push_back(
                {format.name + std::to_string(size.width) + "x" + std::to_string(size.height),
                 format.encode(size.width, size.height), size.admitted});
        }
    }
    // 41 bytes that announce 1 GiB of pixels.
    cases.push_back({"GifOfAHugeScreen", gifWithScreen(18918, 18918), false});
    return cases;
}

// A refused picture still returns 1 and a non-null pixel pointer, with every other field zero.
// DecodedPicture starts those fields at -1, so a zero here was written by the decoder.
void expectEmpty(const DecodedPicture& decoded) {
    const Image24& image = decoded.image();
    EXPECT_EQ(decoded.result(), 1);
    EXPECT_EQ(image.pixelOffset, 0);
    EXPECT_EQ(image.width, 0);
    EXPECT_EQ(image.height, 0);
    EXPECT_EQ(image.aux1, 0);
    EXPECT_EQ(image.aux2, 0);
    EXPECT_NE(image.pixels, nullptr);
}

// The sizes are asserted, not just expected: a mismatch returns before the pixel comparison, which
// reads both arrays with the length taken from the capped image and could run past the end of the
// other.
void expectSame(const DecodedPicture& capped, const DecodedPicture& uncapped) {
    const Image24& image = capped.image();
    const Image24& expected = uncapped.image();
    EXPECT_EQ(capped.result(), 1);
    EXPECT_EQ(image.pixelOffset, expected.pixelOffset);
    ASSERT_EQ(image.width, expected.width);
    ASSERT_EQ(image.height, expected.height);
    EXPECT_EQ(image.aux1, expected.aux1);
    EXPECT_EQ(image.aux2, expected.aux2);
    const std::size_t length = std::size_t{3} * image.width * image.height;
    EXPECT_EQ(Bytes(image.pixels, image.pixels + length),
              Bytes(expected.pixels, expected.pixels + length));
}

class CappedPicture : public testing::TestWithParam<CappedCase> {};

TEST_P(CappedPicture, IsDecodedWithinTheLimitsAndRefusedOverThem) {
    const DecodedPicture capped(GetParam().encoded, kMaxSide, kMaxPixels);
    if (GetParam().admitted) {
        expectSame(capped, DecodedPicture(GetParam().encoded));
    } else {
        expectEmpty(capped);
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, CappedPicture, testing::ValuesIn(cappedCases()),
                         [](const auto& tested) { return tested.param.name; });

// One pixel is the smallest picture there is, so a refusal can only come from the limit that is
// zero or negative. A negative side does not mean unlimited.
TEST(CappedPictureLimits, NoSideOrNoPixelsRefuseEveryPicture) {
    const Bytes encoded = pngOf(1, 1);
    for (const auto& [maxSide, maxPixels] :
         {std::pair<std::int32_t, std::uint32_t>{0, 100}, {-1, 100}, {INT32_MIN, 100}, {100, 0}}) {
        SCOPED_TRACE(std::to_string(maxSide) + ", " + std::to_string(maxPixels));
        expectEmpty(DecodedPicture(encoded, maxSide, maxPixels));
    }
}

TEST(CappedPictureLimits, LimitsAboveTheLibrarysDoNotLiftIt) {
    // 16384 x 21846 pixels are 32 KiB over 1 GiB.
    expectEmpty(DecodedPicture(gifWithScreen(16384, 21846), INT32_MAX, UINT32_MAX));
}

TEST(CappedPictureLimits, NoImageRecordStillGivesOne) {
    const Bytes encoded = pngOf(2, 2);
    // Blob takes a mutable pointer and here borrows the storage of encoded, which must outlive the
    // call.
    Blob blob{const_cast<unsigned char*>(encoded.data()),
              static_cast<std::uint32_t>(encoded.size())};
    EXPECT_EQ(JPEG24bitCappedXQ(&blob, nullptr, kMaxSide, kMaxPixels), 1);
}

}  // namespace
