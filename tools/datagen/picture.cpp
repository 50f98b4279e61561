/*
 * Turns a shader into 8-bit pixels and cuts pictures into parts. Drawing, cropping and reading
 * back all find their bytes through one offset rule, so they agree on the layout. Colours stay in
 * floating point until a whole pixel is averaged and are rounded to bytes only then.
 */
#include "picture.h"

#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace {

// Also gives buffer sizes: x = 0 and y = height land just past the last pixel, so a 4 x 2 picture
// needs 24 bytes.
std::size_t offsetOf(int width, int x, int y) {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
            static_cast<std::size_t>(x)) *
           3;
}

std::uint8_t toByte(double channel) {
    return static_cast<std::uint8_t>(std::lround(clampUnit(channel) * 255.0));
}

}  // namespace

// Does no bounds check, so x and y must lie inside the picture.
Colour Picture::at(int x, int y) const {
    const std::size_t offset = offsetOf(width, x, y);
    return {rgb[offset] / 255.0, rgb[offset + 1] / 255.0, rgb[offset + 2] / 255.0};
}

Picture renderPicture(int width, int height, int samplesPerAxis, const Shader& shader) {
    Picture picture{width, height, std::vector<std::uint8_t>(offsetOf(width, 0, height))};
    const double step = 1.0 / samplesPerAxis;
    const double weight = step * step;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Colour sum;
            for (int sy = 0; sy < samplesPerAxis; ++sy) {
                for (int sx = 0; sx < samplesPerAxis; ++sx) {
                    // Samples sit at the centres of equal sub-cells: with 3 per axis, at 1/6, 1/2
                    // and 5/6 of the pixel.
                    sum = sum + shader(x + (sx + 0.5) * step, y + (sy + 0.5) * step);
                }
            }
            const Colour average = sum * weight;
            const std::size_t offset = offsetOf(width, x, y);
            picture.rgb[offset] = toByte(average.r);
            picture.rgb[offset + 1] = toByte(average.g);
            picture.rgb[offset + 2] = toByte(average.b);
        }
    }
    return picture;
}

Picture cropPicture(const Picture& source, int left, int top, int width, int height) {
    if (left < 0 || top < 0 || left + width > source.width || top + height > source.height) {
        throw std::out_of_range("crop reaches outside the picture");
    }
    Picture part{width, height, std::vector<std::uint8_t>(offsetOf(width, 0, height))};
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
    for (int y = 0; y < height; ++y) {
        const auto from =
            source.rgb.begin() + static_cast<std::ptrdiff_t>(offsetOf(source.width, left, top + y));
        std::copy(from, from + static_cast<std::ptrdiff_t>(rowBytes),
                  part.rgb.begin() + static_cast<std::ptrdiff_t>(offsetOf(width, 0, y)));
    }
    return part;
}
