// What JPEG24bitXQ, or JPEG24bitCappedXQ, made of some bytes, held for the length of a test and
// released with Free24BMP, with the comparisons the decoding tests make.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "picture_encoders.h"
#include "tessork.h"

class DecodedPicture {
  public:
    explicit DecodedPicture(const Bytes& encoded);
    // Through JPEG24bitCappedXQ with these limits.
    DecodedPicture(const Bytes& encoded, std::int32_t maxSide, std::uint32_t maxPixels);
    ~DecodedPicture();
    DecodedPicture(const DecodedPicture&) = delete;
    DecodedPicture& operator=(const DecodedPicture&) = delete;

    int result() const { return result_; }
    const Image24& image() const { return image_; }

    // The red, green and blue of pixel (x, y), with (0, 0) the top-left corner of the picture.
    std::vector<int> rgbAt(std::uint32_t x, std::uint32_t y) const;

  private:
    int result_ = 0;
    // Every field starts non-zero, so that one the decoder leaves alone shows.
    Image24 image_{-1, -1, -1, -1, -1, nullptr};
};

// Empty when the decoded picture has the size of expected (8-bit RGB) and no sample differs
// from it by more than tolerance; otherwise a description of the first pixel that does.
std::string differences(const DecodedPicture& decoded, const SamplePicture& expected,
                        int tolerance);
