// BMP for the Linux picture codec, with the layout BMP24bitXQ reads: uncompressed 24-bit
// pictures, bottom-up or top-down. The size comes from the headers, so the canvas is reserved,
// or the picture refused, before any pixel is touched; the rows then go straight into it, as its
// layout is the one BMP24bitXQ gives.
#include "assetlib/pictures/codec_formats.h"

#include "assetlib/pictures/bmp_layout.h"
#include "tessork.h"

bool decodeBmp(std::span<const std::uint8_t> encoded, PictureCanvas& canvas) {
    BmpHeader header{};
    if (readBmpHeader(encoded, header) != TESSORK_BMP_DONE) {
        return false;
    }
    const BmpPixelArray& pixels = header.pixels;
    // readBmpHeader keeps both sides within 32 bits.
    if (!canvas.reserve(static_cast<std::uint32_t>(pixels.width),
                        static_cast<std::uint32_t>(pixels.rowCount))) {
        return false;
    }
    copyBmpRows(encoded, pixels, canvas.row(canvas.height() - 1));
    return true;
}
