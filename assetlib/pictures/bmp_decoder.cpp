// The BMP family: BMP24bitXQ decodes an uncompressed 24-bit BMP file image
// into rows of red, green, blue, bottom row first; Free24BMP releases the
// pixels of either picture decoder (both allocate them with std::malloc).
#include "tessork.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "assetlib/pictures/bmp_layout.h"

int BMP24bitXQ(const Blob* encoded, Image24* image) {
    if (encoded == nullptr || encoded->data == nullptr || image == nullptr) {
        return TESSORK_BMP_MALFORMED;
    }
    const std::span<const std::uint8_t> bmp(encoded->data, encoded->size);
    BmpHeader header{};
    if (const int kind = readBmpHeader(bmp, header); kind != TESSORK_BMP_DONE) {
        return kind;
    }
    const BmpPixelArray& pixels = header.pixels;
    // One byte at least, so that an empty picture still gets a block to free.
    auto* out = static_cast<std::uint8_t*>(
        std::malloc(static_cast<std::size_t>(std::max<std::uint64_t>(pixels.outputLength(), 1))));
    if (out == nullptr) {
        return TESSORK_BMP_OUT_OF_MEMORY;
    }
    copyBmpRows(bmp, pixels, out);
    image->pixelOffset = header.pixelOffset;
    image->width = static_cast<std::int32_t>(pixels.width);
    image->height = static_cast<std::int32_t>(pixels.rowCount);
    image->aux1 = header.horizontalResolution;
    image->aux2 = header.verticalResolution;
    image->pixels = out;
    return TESSORK_BMP_DONE;
}

void Free24BMP(Image24* image) {
    if (image != nullptr) {
        std::free(image->pixels);
    }
}
