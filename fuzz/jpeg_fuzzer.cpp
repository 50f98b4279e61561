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
    // The block must hold every pixel byte the record announces: reading its last byte is
    // enough for the sanitizer to tell, and stays cheap for a picture of 1 GiB.
    if (const std::size_t length = pixelBytesOf(image); length > 0) {
        volatile std::uint8_t last = image.pixels[length - 1];
        static_cast<void>(last);
    }
    Free24BMP(&image);
    return 0;
}
