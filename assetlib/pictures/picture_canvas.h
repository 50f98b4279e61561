// The pixel array a picture codec decodes into: 24-bit RGB (red, green, blue), `width` pixels a
// row with nothing between rows, the bottom row of the picture first. A codec reads the
// picture's size from its header, reserves the canvas, then writes each row where `row` points,
// in whatever order it decodes them; rows land bottom-up without a second copy of the picture.
#pragma once

#include <cstddef>
#include <cstdint>

// Largest pixel array a decoder allocates. A header of a few bytes can announce 65535 x 65535
// pixels (12 GiB); a picture over this limit counts as one that does not decode.
inline constexpr std::size_t kMaxPixelBytes = std::size_t{1} << 30;

inline constexpr std::size_t kBytesPerPixel = 3;

// The largest picture one decode admits: no side over maxSide pixels and no more than maxPixels
// pixels. A caller that needs less than the library's limit lowers them; the library's limit,
// kMaxPixelBytes, holds whatever they say.
struct PictureLimits {
    std::uint32_t maxSide = UINT32_MAX;
    std::uint64_t maxPixels = kMaxPixelBytes / kBytesPerPixel;

    // True when a picture of width x height pixels is not empty and within every limit.
    bool admits(std::uint32_t width, std::uint32_t height) const;
};

class PictureCanvas {
  public:
    PictureCanvas() = default;
    explicit PictureCanvas(PictureLimits limits) : limits_(limits) {}
    ~PictureCanvas();
    PictureCanvas(const PictureCanvas&) = delete;
    PictureCanvas& operator=(const PictureCanvas&) = delete;

    // Allocates the array for width x height pixels, once. False, with nothing allocated, when
    // the limits do not admit the size or the memory cannot be had.
    bool reserve(std::uint32_t width, std::uint32_t height);

    // Whether reserve would take a picture of this size, for a codec that learns the size
    // before it decodes but must decode before it can reserve.
    bool admits(std::uint32_t width, std::uint32_t height) const {
        return limits_.admits(width, height);
    }

    // Row y of the picture counted from its top: width x 3 bytes. Only after reserve succeeded.
    std::uint8_t* row(std::uint32_t y) {
        return pixels_ + std::size_t{height_ - 1 - y} * width_ * kBytesPerPixel;
    }

    std::uint32_t width() const { return width_; }
    std::uint32_t height() const { return height_; }

    // Hands the array (from std::malloc, so std::free releases it) to the caller and empties the
    // canvas. Null when nothing was reserved.
    std::uint8_t* release();

  private:
    PictureLimits limits_;
    std::uint8_t* pixels_ = nullptr;
    std::uint32_t width_ = 0;
    std::uint32_t height_ = 0;
};
