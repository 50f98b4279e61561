// The JPEG reader's limit on scans: a progressive picture of up to kMaxJpegScans scans decodes,
// one with more does not, however few bytes its extra scans take.
#include <gtest/gtest.h>

#include "assetlib/pictures/codec_formats.h"
#include "picture_encoders.h"

namespace {

Bytes progressiveJpeg() {
    JpegRecipe recipe;
    recipe.progressive = true;
    return encodeJpeg(gradientPicture(16, 16, 3), recipe);
}

// The progressive picture grown to scanCount scans.
Bytes jpegOfScans(std::size_t scanCount) {
    const Bytes picture = progressiveJpeg();
    Bytes grown = withEmptyScans(picture, scanCount - scanCountOf(picture));
    EXPECT_EQ(scanCountOf(grown), scanCount);
    return grown;
}

bool decodes(const Bytes& jpeg) {
    PictureCanvas canvas;
    return decodeJpeg(jpeg, canvas);
}

TEST(JpegScanLimit, APictureOfAsManyScansAsTheLimitDecodes) {
    EXPECT_TRUE(decodes(jpegOfScans(kMaxJpegScans)));
}

TEST(JpegScanLimit, APictureOfMoreScansDoesNotDecode) {
    for (const std::size_t scans : {std::size_t{kMaxJpegScans} + 1, std::size_t{5000}}) {
        SCOPED_TRACE(scans);
        EXPECT_FALSE(decodes(jpegOfScans(scans)));
    }
}

}  // namespace
