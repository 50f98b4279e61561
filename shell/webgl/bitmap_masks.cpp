/*
 * Turns one-bit bitmaps into luminance textures and finds them again by content. textureOf builds
 * a key from size and bits, and only an unknown key leads to unpacking and an upload.
 */
#include "shell/webgl/bitmap_masks.h"

#include <cstdint>
#include <vector>

namespace {

std::size_t rowBytesOf(GLsizei width) {
    // Rounds up to whole bytes: a width of 9 takes 2.
    return (static_cast<std::size_t>(width) + 7) / 8;
}

// The size is part of the key because 8x2 and 16x1 bitmaps may hold the same two bytes.
std::string keyOf(GLsizei width, GLsizei height, const GLubyte* bits) {
    std::string key = std::to_string(width) + "x" + std::to_string(height) + ":";
    key.append(reinterpret_cast<const char*>(bits),
               rowBytesOf(width) * static_cast<std::size_t>(height));
    return key;
}

// One byte a pixel: 255 where the bit is set.
std::vector<GLubyte> luminanceOf(GLsizei width, GLsizei height, const GLubyte* bits) {
    const std::size_t columns = static_cast<std::size_t>(width);
    const std::size_t rowBytes = rowBytesOf(width);
    std::vector<GLubyte> pixels(columns * static_cast<std::size_t>(height), 0);
    for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
        const GLubyte* row = bits + y * rowBytes;
        for (std::size_t x = 0; x < columns; ++x) {
            // The leftmost pixel is the highest bit: x = 10 tests 0x20 in row[1].
            if ((row[x / 8] & (0x80U >> (x % 8))) != 0) {
                pixels[y * columns + x] = 255;
            }
        }
    }
    return pixels;
}

// Leaves the new texture bound and the unpack alignment at 1.
GLuint uploadMask(GLsizei width, GLsizei height, const GLubyte* bits) {
    const std::vector<GLubyte> pixels = luminanceOf(width, height, bits);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The rows are packed without padding, which the default alignment of 4 would expect at a
    // width such as 5.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE, width, height, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE,
                 pixels.data());
    // Pixel for pixel, at any width: no filtering, no repeat.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // WebGL 1 samples sizes that are not powers of two only when clamped and without mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

}  // namespace

GLuint BitmapMasks::textureOf(GLsizei width, GLsizei height, const GLubyte* bits) {
    std::string key = keyOf(width, height, bits);
    if (const auto found = textures_.find(key); found != textures_.end()) {
        return found->second;
    }
    // This deletes textures returned earlier, so a caller draws with the name at once and does not
    // keep it.
    if (textures_.size() >= kMaskLimit) {
        clear();
    }
    const GLuint texture = uploadMask(width, height, bits);
    textures_.emplace(std::move(key), texture);
    return texture;
}

void BitmapMasks::clear() {
    for (const auto& [key, texture] : textures_) {
        glDeleteTextures(1, &texture);
    }
    textures_.clear();
}
