/*
 * Encodes an icon with two calls to libpng: the first, given no buffer, only works out the size
 * needed, and the second writes into a buffer of that size. Both results go through one check that
 * turns a failure into an exception.
 */
#include "png_file.h"

#include <png.h>

#include <string>

namespace {

png_image describe(const IconPicture& icon) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(icon.size);
    image.height = static_cast<png_uint_32>(icon.size);
    image.format = PNG_FORMAT_RGBA;
    return image;
}

void check(png_image& image, int result) {
    if (result == 0) {
        const std::string message = image.message;
        png_image_free(&image);
        throw PngError("PNG encoding failed: " + message);
    }
}

}  // namespace

std::vector<std::uint8_t> encodePng(const IconPicture& icon) {
    png_image image = describe(icon);
    const png_int_32 rowStride = icon.size * 4;
    png_alloc_size_t size = 0;
    check(image, png_image_write_to_memory(&image, nullptr, &size, 0, icon.rgba.data(), rowStride,
                                           nullptr));
    std::vector<std::uint8_t> file(size);
    check(image, png_image_write_to_memory(&image, file.data(), &size, 0, icon.rgba.data(),
                                           rowStride, nullptr));
    // The second call sets size to the bytes really written, so the vector is cut to match.
    file.resize(size);
    return file;
}
