/*
 * Decodes a picture on construction, keeps the result and the image for the checks, and frees the
 * image on destruction. Pixels are looked up in a buffer of 3 bytes each with the bottom row
 * first, then compared with the expected picture from the top-left corner on.
 */
#include "decoded_picture.h"

#include <cstdlib>
#include <sstream>

namespace {

// The library reads the bytes only; Blob's pointer is not const because ReadXQ fills it.
Blob blobOf(const Bytes& encoded) {
    // The Blob borrows the bytes, so encoded has to outlive it.
    return {const_cast<unsigned char*>(encoded.data()), static_cast<std::uint32_t>(encoded.size())};
}

}  // namespace

DecodedPicture::DecodedPicture(const Bytes& encoded) {
    const Blob blob = blobOf(encoded);
    result_ = JPEG24bitXQ(&blob, &image_);
}

DecodedPicture::DecodedPicture(const Bytes& encoded, std::int32_t maxSide,
                               std::uint32_t maxPixels) {
    const Blob blob = blobOf(encoded);
    result_ = JPEG24bitCappedXQ(&blob, &image_, maxSide, maxPixels);
}

DecodedPicture::~DecodedPicture() {
    Free24BMP(&image_);
}

std::vector<int> DecodedPicture::rgbAt(std::uint32_t x, std::uint32_t y) const {
    // Rows lie bottom up without padding: in a picture 4 wide and 2 high, pixel (1, 0) starts at
    // byte (1 * 4 + 1) * 3 = 15. The caller keeps x and y inside the picture.
    const std::size_t rowFromBottom = image_.height - 1 - y;
    const unsigned char* pixel = image_.pixels + (rowFromBottom * image_.width + x) * 3;
    return {pixel[0], pixel[1], pixel[2]};
}

std::string differences(const DecodedPicture& decoded, const SamplePicture& expected,
                        int tolerance) {
    std::ostringstream report;
    const Image24& image = decoded.image();
    // Has to come before the loops: they run over the expected size, and rgbAt would read outside
    // a smaller image.
    if (image.width != static_cast<std::int32_t>(expected.width) ||
        image.height != static_cast<std::int32_t>(expected.height)) {
        report << "size " << image.width << " x " << image.height << ", expected " << expected.width
               << " x " << expected.height;
        return report.str();
    }
    for (std::uint32_t y = 0; y < expected.height; ++y) {
        for (std::uint32_t x = 0; x < expected.width; ++x) {
            const std::vector<int> rgb = decoded.rgbAt(x, y);
            for (int c = 0; c < 3; ++c) {
                if (std::abs(rgb[c] - expected.at(x, y, c)) > tolerance) {
                    report << "pixel (" << x << ", " << y << ") is " << rgb[0] << " " << rgb[1]
                           << " " << rgb[2] << ", expected " << expected.at(x, y, 0) << " "
                           << expected.at(x, y, 1) << " " << expected.at(x, y, 2);
                    return report.str();
                }
            }
        }
    }
    return {};
}
