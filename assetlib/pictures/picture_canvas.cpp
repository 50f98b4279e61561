/*
 * Holds the size check, the single allocation and the hand-over of the pixel array, which belongs
 * to the canvas until release passes it on.
 */
#include "assetlib/pictures/picture_canvas.h"

#include <algorithm>
#include <cstdlib>

bool PictureLimits::admits(std::uint32_t width, std::uint32_t height) const {
    if (width == 0 || height == 0 || width > maxSide || height > maxSide) {
        return false;
    }
    // Two 32-bit factors cannot overflow 64 bits; comparing the pixel count, not the bytes,
    // keeps the factor 3 out of the product.
    const std::uint64_t pixelCount = std::uint64_t{width} * height;
    // The quotient is 357913941 pixels, so a square of side 18918 passes and one of 18919 does
    // not, even when a caller sets a larger maxPixels.
    return pixelCount <= std::min<std::uint64_t>(maxPixels, kMaxPixelBytes / kBytesPerPixel);
}

PictureCanvas::~PictureCanvas() {
    std::free(pixels_);
}

bool PictureCanvas::reserve(std::uint32_t width, std::uint32_t height) {
    if (pixels_ != nullptr || !admits(width, height)) {
        return false;
    }
    const std::size_t byteCount = std::size_t{width} * height * kBytesPerPixel;
    pixels_ = static_cast<std::uint8_t*>(std::malloc(byteCount));
    if (pixels_ == nullptr) {
        return false;
    }
    width_ = width;
    height_ = height;
    return true;
}

std::uint8_t* PictureCanvas::release() {
    std::uint8_t* pixels = pixels_;
    // With the pointer cleared the destructor frees nothing, and reserve can allocate again.
    pixels_ = nullptr;
    width_ = 0;
    height_ = 0;
    return pixels;
}
