// The textures that draw OpenGL bitmaps (one bit a pixel, the first row at
// the bottom): one luminance texture per bitmap, made the first time the
// bitmap is drawn and kept while the same bits come back frame after frame.
// Past kMaskLimit bitmaps (a clock's changing line) the set starts afresh.
#pragma once

#include <GLES2/gl2.h>

#include <string>
#include <unordered_map>

class BitmapMasks {
  public:
    static constexpr std::size_t kMaskLimit = 512;

    // The texture of the width x height bitmap at bits, rows of whole bytes.
    GLuint textureOf(GLsizei width, GLsizei height, const GLubyte* bits);

  private:
    void clear();

    std::unordered_map<std::string, GLuint> textures_;
};
