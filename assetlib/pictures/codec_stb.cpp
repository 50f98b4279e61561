// The browser build's picture codec: JPEG, PNG and the first frame of a GIF through stb_image
// (Debian's libstb-dev, a header that compiles anywhere, so the page needs no codec library
// built for it), and BMP through the library's own reader, chosen by the file's signature as
// on Linux. The size is read from the header first, so a picture over the canvas's limits is
// refused before any pixel is decoded.
#include "assetlib/pictures/picture_codec.h"

#include <cstring>
#include <limits>
#include <memory>

#include "assetlib/pictures/codec_formats.h"
#include "assetlib/pictures/signature_dispatch.h"

#define STBI_ONLY_JPEG
#define STBI_ONLY_PNG
#define STBI_ONLY_GIF
#define STBI_NO_STDIO
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
// The header is not ours: its own casts do not meet this project's warnings.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wsign-conversion"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace {

struct StbPixelsRelease {
    void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};
using StbPixels = std::unique_ptr<stbi_uc, StbPixelsRelease>;

bool decodeWithStb(std::span<const std::uint8_t> encoded, PictureCanvas& canvas) {
    if (encoded.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return false;
    }
    const int length = static_cast<int>(encoded.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    if (stbi_info_from_memory(encoded.data(), length, &width, &height, &channels) == 0 ||
        width <= 0 || height <= 0 ||
        !canvas.admits(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height))) {
        return false;
    }
    const StbPixels pixels(stbi_load_from_memory(encoded.data(), length, &width, &height, &channels,
                                                 static_cast<int>(kBytesPerPixel)));
    if (!pixels ||
        !canvas.reserve(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height))) {
        return false;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(width) * kBytesPerPixel;
    for (std::uint32_t y = 0; y < canvas.height(); ++y) {
        std::memcpy(canvas.row(y), pixels.get() + y * rowBytes, rowBytes);
    }
    return true;
}

}  // namespace

bool decodePicture(std::span<const std::uint8_t> encoded, PictureCanvas& canvas) {
    return decodeBySignature(encoded, canvas,
                             {decodeWithStb, decodeWithStb, decodeWithStb, decodeBmp});
}
