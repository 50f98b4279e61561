// Fuzzes JPEG24bitXQ with the input as the encoded picture. The codec picks the format by the
// signature, so the seeds (JPEG of every kind, PNG, GIF, BMP) lead the fuzzer into all four.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "tessork.h"

namespace {

constexpr std::size_t kMaxPixelBytes = std::size_t{1} << 30;

std::size_t pixelBytesOf(const Image24& image) {
    return std::size_t{3} * static_cast<std::size_t>(image.width) *
           static_cast<std::size_t>(image.height);
}

// The record a decode leaves must describe its own pixels, whatever the input was.
bool isConsistent(const Image24& image) {
    if (image.pixelOffset != 0 || image.width < 0 || image.height < 0 || image.pixels == nullptr) {
        return false;
    }
    return image.aux1 == image.height && image.aux2 == image.width &&
           pixelBytesOf(image) <= kMaxPixelBytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A copy of exactly size bytes, so that any read past them is caught.
    std::vector<std::uint8_t> bytes(data, data + size);
    const Blob blob{bytes.data(), static_cast<std::uint32_t>(bytes.size())};
    Image24 image{-1, -1, -1, -1, -1, nullptr};
    if (JPEG24bitXQ(&blob, &image) != 1 || !isConsistent(image)) {
        std::abort();
    }
    // Every pixel byte the record announces must be there.
    volatile unsigned sum = 0;
    for (std::size_t i = 0; i < pixelBytesOf(image); ++i) {
        sum = sum + image.pixels[i];
    }
    Free24BMP(&image);
    return 0;
}
