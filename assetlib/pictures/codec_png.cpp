// PNG through libpng: every colour type and bit depth, interlaced or not. libpng's transforms
// bring each to 8-bit RGB: palettes and grey expanded, 16-bit samples scaled, alpha (from an
// alpha channel or tRNS) stripped. Gamma, colour profiles and the background colour are not
// applied, so pixels are the stored colours.
//
// libpng reports a fatal error through a longjmp back to decodePng, so the frames in between
// hold only trivially destructible objects.
#include "assetlib/pictures/codec_formats.h"

#include <csetjmp>
#include <cstring>

#include <png.h>

namespace {

struct ByteSource {
    std::span<const std::uint8_t> remaining;
};

[[noreturn]] void leaveDecode(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

void readFromMemory(png_structp png, png_bytep out, std::size_t length) {
    auto* source = static_cast<ByteSource*>(png_get_io_ptr(png));
    if (length > source->remaining.size()) {
        png_error(png, "data ends inside the picture");
    }
    std::memcpy(out, source->remaining.data(), length);
    source->remaining = source->remaining.subspan(length);
}

void requestRgb8(png_structp png) {
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_strip_alpha(png);
}

bool readPng(png_structp png, png_infop info, PictureCanvas& canvas) {
    png_read_info(png, info);
    if (!canvas.reserve(png_get_image_width(png, info), png_get_image_height(png, info))) {
        return false;
    }
    requestRgb8(png);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != std::size_t{canvas.width()} * kBytesPerPixel) {
        return false;
    }
    // An interlaced picture comes in seven passes, each adding its pixels to rows already there.
    for (int pass = 0; pass < passes; ++pass) {
        for (std::uint32_t y = 0; y < canvas.height(); ++y) {
            png_read_row(png, canvas.row(y), nullptr);
        }
    }
    return true;
}

}  // namespace

bool decodePng(std::span<const std::uint8_t> encoded, PictureCanvas& canvas) {
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, leaveDecode, ignoreWarning);
    if (png == nullptr) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    ByteSource source{encoded};
    // png and info do not change after the setjmp, so they are still good when longjmp lands.
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &source, readFromMemory);
    // The chunks after the picture data are not read: they could only turn a complete picture
    // into an error.
    const bool decoded = readPng(png, info, canvas);
    png_destroy_read_struct(&png, &info, nullptr);
    return decoded;
}
