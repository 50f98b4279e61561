// BMP for the Linux picture codec, through the library's own reader (BMP24bitXQ): uncompressed
// 24-bit pictures, bottom-up or top-down. Its pixel array already has the canvas's layout, so
// the rows are copied over as one block.
#include "codec_formats.h"

#include <cstring>

#include "tessork.h"

bool decodeBmp(std::span<const std::uint8_t> encoded, PictureCanvas& canvas) {
    // The reader only reads through the pointer; Blob's is not const because ReadXQ fills it.
    const Blob blob{const_cast<std::uint8_t*>(encoded.data()),
                    static_cast<std::uint32_t>(encoded.size())};
    Image24 bmp{};
    if (BMP24bitXQ(&blob, &bmp) != TESSORK_BMP_DONE) {
        return false;
    }
    const bool decoded = canvas.reserve(static_cast<std::uint32_t>(bmp.width),
                                        static_cast<std::uint32_t>(bmp.height));
    if (decoded) {
        std::uint8_t* bottomRow = canvas.row(canvas.height() - 1);
        std::memcpy(bottomRow, bmp.pixels,
                    std::size_t{canvas.width()} * canvas.height() * kBytesPerPixel);
    }
    Free24BMP(&bmp);
    return decoded;
}
