// The codec entry of the picture family: JPEG24bitXQ turns any picture the platform codec reads
// (picture_codec.h) into an Image24, bottom row first, and JPEG24bitCappedXQ does the same within
// the caller's limits on the picture's size. Neither has a failure result: a picture that does
// not decode, or whose size is over the limits, leaves an empty image.
#include "tessork.h"

#include <cstdlib>

#include "assetlib/pictures/picture_codec.h"

namespace {

std::span<const std::uint8_t> bytesOf(const Blob* encoded) {
    if (encoded == nullptr || encoded->data == nullptr) {
        return {};
    }
    return {encoded->data, encoded->size};
}

void fillImage(Image24& image, PictureCanvas& canvas) {
    const auto width = static_cast<std::int32_t>(canvas.width());
    const auto height = static_cast<std::int32_t>(canvas.height());
    image.pixelOffset = 0;
    image.width = width;
    image.height = height;
    image.aux1 = height;
    image.aux2 = width;
    image.pixels = canvas.release();
}

// Callers test width x height, then release the pixels whatever they found, so even an empty
// image carries a block of its own for Free24BMP: one byte, which no pixel describes, because
// std::malloc(0) may answer null.
void fillEmptyImage(Image24& image) {
    image.pixelOffset = 0;
    image.width = 0;
    image.height = 0;
    image.aux1 = 0;
    image.aux2 = 0;
    image.pixels = static_cast<unsigned char*>(std::malloc(1));
}

void decodeWithin(const Blob* encoded, Image24& image, PictureLimits limits) {
    PictureCanvas canvas(limits);
    if (decodePicture(bytesOf(encoded), canvas)) {
        fillImage(image, canvas);
    } else {
        fillEmptyImage(image);
    }
}

// A negative side admits nothing, as a side of 0 does.
PictureLimits callerLimits(std::int32_t maxSide, std::uint32_t maxPixels) {
    PictureLimits limits;
    limits.maxSide = maxSide < 0 ? 0 : static_cast<std::uint32_t>(maxSide);
    limits.maxPixels = maxPixels;
    return limits;
}

}  // namespace

int JPEG24bitXQ(const Blob* encoded, Image24* image) {
    if (image != nullptr) {
        decodeWithin(encoded, *image, PictureLimits{});
    }
    return 1;
}

int JPEG24bitCappedXQ(const Blob* encoded, Image24* image, std::int32_t maxSide,
                      std::uint32_t maxPixels) {
    if (image != nullptr) {
        decodeWithin(encoded, *image, callerLimits(maxSide, maxPixels));
    }
    return 1;
}
