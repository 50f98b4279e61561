/*
 * Checks BMP24bitXQ on images from makeBmp, which are used as built or with single bytes changed
 * or cut off. decode runs the decoder on an image record preset to odd values, copies the pixels
 * out and frees them. Good pictures are compared with expectedPixels, which computes the same
 * samples independently, and refused ones must leave the preset record as it was.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "bmp_builder.h"
#include "tessork.h"

namespace {

// The result of BMP24bitXQ, with the record it filled, its pixels copied out
// and released.
struct Decoded {
    int result;
    Image24 image;
    Bytes pixels;
};

// Every field starts at a value no decoder writes, so one left alone shows.
constexpr Image24 kUntouched{-7, -7, -7, -7, -7, nullptr};

// Takes the image by value because a Blob needs a pointer to bytes that are not const.
Decoded decode(Bytes bmp) {
    const Blob blob{bmp.data(), static_cast<std::uint32_t>(bmp.size())};
    Decoded decoded{0, kUntouched, {}};
    decoded.result = BMP24bitXQ(&blob, &decoded.image);
    // Only a finished decode hands over a block to free. After a refusal the record stays as the
    // decoder left it, so that expectUntouched can examine it.
    if (decoded.result == TESSORK_BMP_DONE) {
        const std::size_t length =
            static_cast<std::size_t>(decoded.image.width) * decoded.image.height * 3;
        decoded.pixels.assign(decoded.image.pixels, decoded.image.pixels + length);
        // The copy has to be complete before this call. Tests compare decoded.pixels and not the
        // pointer in the image.
        Free24BMP(&decoded.image);
    }
    return decoded;
}

// The red, green, blue rows expected from stored rows in the given order.
Bytes expectedPixels(std::size_t width, const std::vector<std::size_t>& storedRows) {
    Bytes pixels;
    for (const std::size_t row : storedRows) {
        for (std::size_t x = 0; x < width; ++x) {
            // A BMP stores blue first and the decoder returns red first, hence the channels from 2
            // down to 0. The first pixel of stored row 0 comes out as 203, 102, 1.
            for (const std::size_t channel : {2, 1, 0}) {
                pixels.push_back(sampleValue(row, x, channel));
            }
        }
    }
    return pixels;
}

void expectUntouched(const Image24& image) {
    EXPECT_EQ(image.pixelOffset, kUntouched.pixelOffset);
    EXPECT_EQ(image.width, kUntouched.width);
    EXPECT_EQ(image.height, kUntouched.height);
    EXPECT_EQ(image.aux1, kUntouched.aux1);
    EXPECT_EQ(image.aux2, kUntouched.aux2);
    EXPECT_EQ(image.pixels, nullptr);
}

TEST(BmpDecoding, FourByTwoGivesItsPixelsReversedBottomRowFirst) {
    const Decoded decoded = decode(makeBmp({}));
    ASSERT_EQ(decoded.result, TESSORK_BMP_DONE);
    EXPECT_EQ(decoded.image.width, 4);
    EXPECT_EQ(decoded.image.height, 2);
    EXPECT_EQ(decoded.image.pixelOffset, 54);
    // makeBmp writes these two numbers at offsets 38 and 42. They differ, so swapping the fields
    // would show.
    EXPECT_EQ(decoded.image.aux1, 2835);
    EXPECT_EQ(decoded.image.aux2, 3780);
    EXPECT_EQ(decoded.pixels, expectedPixels(4, {0, 1}));
}

TEST(BmpDecoding, RowsWithPaddingDecodeCorrectly) {
    // The rows take 3, 6, 9, 15 and 21 bytes and so need 1, 2, 3, 1 and 3 bytes of padding. A
    // padding byte taken for a pixel would put 0xee into the result and shift all that follows.
    for (const std::int32_t width : {1, 2, 3, 5, 7}) {
        SCOPED_TRACE(width);
        const Decoded decoded = decode(makeBmp({.width = width, .height = 3}));
        ASSERT_EQ(decoded.result, TESSORK_BMP_DONE);
        EXPECT_EQ(decoded.pixels, expectedPixels(static_cast<std::size_t>(width), {0, 1, 2}));
    }
}

TEST(BmpDecoding, ATopDownPictureComesOutBottomRowFirstWithAPositiveHeight) {
    const Decoded decoded = decode(makeBmp({.width = 3, .height = -3}));
    ASSERT_EQ(decoded.result, TESSORK_BMP_DONE);
    EXPECT_EQ(decoded.image.height, 3);
    // With a negative height the first stored row is the top one, so output that begins at the
    // bottom takes the stored rows backwards.
    EXPECT_EQ(decoded.pixels, expectedPixels(3, {2, 1, 0}));
}

TEST(BmpDecoding, APixelArrayFurtherOnIsFoundThroughItsOffset) {
    // The 84 bytes between the header and offset 138 hold 0xee, so reading pixels straight after
    // the header would give wrong values.
    const Decoded decoded = decode(makeBmp({.width = 2, .height = 2, .pixelOffset = 138}));
    ASSERT_EQ(decoded.result, TESSORK_BMP_DONE);
    EXPECT_EQ(decoded.image.pixelOffset, 138);
    EXPECT_EQ(decoded.pixels, expectedPixels(2, {0, 1}));
}

TEST(BmpDecoding, ALargePictureKeepsItsSize) {
    // 128 and 200 are both above 127, so a size byte read as signed would turn negative.
    const Decoded decoded = decode(makeBmp({.width = 128, .height = 200}));
    ASSERT_EQ(decoded.result, TESSORK_BMP_DONE);
    EXPECT_EQ(decoded.image.width, 128);
    EXPECT_EQ(decoded.image.height, 200);
    EXPECT_EQ(decoded.pixels.size(), 128u * 200 * 3);
}

TEST(BmpDecoding, AnEmptyPictureGivesABlockToFree) {
    // With no width, even INT32_MAX rows take no pixel bytes and the file is just its header. Such
    // a height must not be refused for its size alone.
    for (const BmpSpec spec :
         {BmpSpec{.width = 0, .height = 5}, BmpSpec{.width = 5, .height = 0},
          BmpSpec{.width = 0, .height = INT32_MAX}, BmpSpec{.width = 0, .height = -INT32_MAX}}) {
        const Bytes bmp = makeBmp(spec);
        const Blob blob{const_cast<std::uint8_t*>(bmp.data()),
                        static_cast<std::uint32_t>(bmp.size())};
        Image24 image = kUntouched;
        ASSERT_EQ(BMP24bitXQ(&blob, &image), TESSORK_BMP_DONE);
        EXPECT_EQ(image.width * image.height, 0);
        // Even without pixels the pointer is not null, and the block is freed like any other.
        EXPECT_NE(image.pixels, nullptr);
        Free24BMP(&image);
    }
}

struct RejectedBmp {
    const char* what;
    Bytes bmp;
    int result;
};

Bytes with(Bytes bmp, std::size_t offset, std::uint8_t value) {
    bmp[offset] = value;
    return bmp;
}

Bytes cutTo(Bytes bmp, std::size_t length) {
    bmp.resize(length);
    return bmp;
}

// The good picture is 54 + 2 * 12 = 78 bytes long. Its last row starts at 66 and needs 9 bytes, so
// cutting to 74 loses one byte of the last pixel. Setting bytes 20 and 21 makes the width
// 0x7fff0003, whose row length no longer fits 32 bits. The lowest height is patched into the
// finished image because makeBmp would otherwise allocate 2^31 rows of 12 bytes.
std::vector<RejectedBmp> rejectedBmps() {
    const Bytes good = makeBmp({.width = 3, .height = 2});
    return {
        {"first signature byte", with(good, 0, 'b'), TESSORK_BMP_NOT_BMP},
        {"second signature byte", with(good, 1, 'A'), TESSORK_BMP_NOT_BMP},
        {"32 bits per pixel", makeBmp({.bitsPerPixel = 32}), TESSORK_BMP_NOT_24_BIT},
        {"8 bits per pixel", makeBmp({.bitsPerPixel = 8}), TESSORK_BMP_NOT_24_BIT},
        {"run-length compression", makeBmp({.compression = 1}), TESSORK_BMP_COMPRESSED},
        {"bit-field compression", makeBmp({.compression = 3}), TESSORK_BMP_COMPRESSED},
        {"a high compression byte", makeBmp({.compression = 0x01000000}), TESSORK_BMP_COMPRESSED},
        {"nothing at all", {}, TESSORK_BMP_MALFORMED},
        {"one byte", {'B'}, TESSORK_BMP_MALFORMED},
        {"a header cut short", cutTo(good, 53), TESSORK_BMP_MALFORMED},
        {"the last pixel cut short", cutTo(good, good.size() - 4), TESSORK_BMP_MALFORMED},
        {"a pixel offset past the end", cutTo(makeBmp({.width = 0, .pixelOffset = 4000}), 3999),
         TESSORK_BMP_MALFORMED},
        {"a pixel offset inside the file header", with(good, 10, 13), TESSORK_BMP_MALFORMED},
        {"a pixel offset inside the info header", with(good, 10, 53), TESSORK_BMP_MALFORMED},
        {"a pixel offset inside a longer info header", with(good, 14, 108), TESSORK_BMP_MALFORMED},
        {"a negative width", makeBmp({.width = -3}), TESSORK_BMP_MALFORMED},
        {"a width that overflows with the height", with(with(good, 21, 0x7f), 20, 0xff),
         TESSORK_BMP_MALFORMED},
        {"the lowest height", with(with(good, 22, 0), 25, 0x80), TESSORK_BMP_MALFORMED},
        {"the lowest height and no width", makeBmp({.width = 0, .height = INT32_MIN}),
         TESSORK_BMP_MALFORMED},
    };
}

TEST(BmpDecoding, RejectedDataLeavesTheImageUntouched) {
    for (const RejectedBmp& rejected : rejectedBmps()) {
        SCOPED_TRACE(rejected.what);
        const Decoded decoded = decode(rejected.bmp);
        // The exact code matters here, since callers can tell a foreign format from a damaged file
        // by it.
        EXPECT_EQ(decoded.result, rejected.result);
        expectUntouched(decoded.image);
    }
}

TEST(BmpDecoding, TheLastRowNeedsNoPaddingAfterIt) {
    const Bytes good = makeBmp({.width = 3, .height = 2});
    // Cutting 3 bytes leaves 75, exactly the end of the last pixel at 66 + 9. One byte less is the
    // refused case in rejectedBmps.
    EXPECT_EQ(decode(cutTo(good, good.size() - 3)).result, TESSORK_BMP_DONE);
}

TEST(BmpDecoding, MissingArgumentsAreMalformed) {
    const Bytes bmp = makeBmp({});
    const Blob blob{const_cast<std::uint8_t*>(bmp.data()), static_cast<std::uint32_t>(bmp.size())};
    // The size claims a full 54-byte header, so the null pointer has to be noticed by itself and
    // not through the length.
    const Blob noData{nullptr, 54};
    Image24 image = kUntouched;
    EXPECT_EQ(BMP24bitXQ(nullptr, &image), TESSORK_BMP_MALFORMED);
    EXPECT_EQ(BMP24bitXQ(&noData, &image), TESSORK_BMP_MALFORMED);
    EXPECT_EQ(BMP24bitXQ(&blob, nullptr), TESSORK_BMP_MALFORMED);
    expectUntouched(image);
}

}  // namespace
