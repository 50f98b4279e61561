// Fuzzes BMP24bitXQ with the input as the BMP file image.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "tessork.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A copy of exactly size bytes, so that any read past them is caught.
    std::vector<std::uint8_t> bytes(data, data + size);
    const Blob blob{bytes.data(), static_cast<std::uint32_t>(bytes.size())};
    Image24 image{};
    const int result = BMP24bitXQ(&blob, &image);
    if (result != TESSORK_BMP_DONE) {
        if (result > TESSORK_BMP_NOT_BMP || result < TESSORK_BMP_OUT_OF_MEMORY) {
            std::abort();
        }
        return 0;
    }
    if (image.width < 0 || image.height < 0 || image.pixels == nullptr) {
        std::abort();
    }
    // Every pixel byte the record announces must be there.
    const std::size_t length =
        static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3;
    volatile unsigned sum = 0;
    for (std::size_t i = 0; i < length; ++i) {
        sum = sum + image.pixels[i];
    }
    Free24BMP(&image);
    return 0;
}
