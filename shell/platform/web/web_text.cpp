// The web port's text: lines rasterised by the page's Canvas 2D in the
// fonts the browser has, the same CJK face as on the desktop named first,
// at the pixel height asked for (the scene's scale is already in it), and
// cut to one bit a pixel at half coverage. The page ships no font.
#include <emscripten/emscripten.h>

#include <cstdlib>

#include "shell/platform/platform.h"

struct platform::Font {
    int pixelHeight;
};

namespace {

// The line's height and width in pixels for the font's pixel height, the
// two written to size[0] and size[1].
EM_JS(void, measureLine, (const char16_t* text, int length, int pixelHeight, int* size), {
    const canvas =
        Module.calvexTextCanvas || (Module.calvexTextCanvas = document.createElement("canvas"));
    const context = canvas.getContext("2d", {willReadFrequently : true});
    Module.calvexTextFont = pixelHeight + 'px "WenQuanYi Zen Hei Sharp", "WenQuanYi Zen Hei", ' +
                            '"Noto Sans CJK SC", "Microsoft YaHei", "PingFang SC", sans-serif';
    context.font = Module.calvexTextFont;
    const metrics = context.measureText(UTF16ToString(text, length * 2));
    const ascent = Math.ceil(metrics.fontBoundingBoxAscent);
    const descent = Math.ceil(metrics.fontBoundingBoxDescent);
    HEAP32[size >> 2] = ascent + descent;
    HEAP32[(size >> 2) + 1] = Math.ceil(metrics.width);
    Module.calvexTextAscent = ascent;
});

// Draws the line measured last into pixels, width x height bytes, 1 where
// a character covers at least half the pixel.
EM_JS(void, drawLine,
      (const char16_t* text, int length, int width, int height, unsigned char* pixels), {
          const canvas = Module.calvexTextCanvas;
          canvas.width = width;
          canvas.height = height;
          const context = canvas.getContext("2d", {willReadFrequently : true});
          context.clearRect(0, 0, width, height);
          context.fillStyle = "#fff";
          context.textBaseline = "alphabetic";
          context.font = Module.calvexTextFont;
          context.fillText(UTF16ToString(text, length * 2), 0, Module.calvexTextAscent);
          const alpha = context.getImageData(0, 0, width, height).data;
          for (let i = 0; i < width * height; ++i) {
              HEAPU8[pixels + i] = alpha[i * 4 + 3] >= 128 ? 1 : 0;
          }
      });

}  // namespace

namespace platform {

FontHandle createFont(const FontRequest& request) {
    return new Font{std::abs(request.height)};
}

void deleteFont(FontHandle font) {
    delete font;
}

LineRaster rasteriseLine(FontHandle font, std::u16string_view text) {
    LineRaster line;
    if (font == nullptr || text.empty()) {
        return line;
    }
    const int length = static_cast<int>(text.size());
    int size[2] = {0, 0};
    measureLine(text.data(), length, font->pixelHeight, size);
    line.height = size[0];
    line.width = size[1];
    line.pixels.assign(static_cast<std::size_t>(line.width) * static_cast<std::size_t>(line.height),
                       0);
    if (line.width > 0 && line.height > 0) {
        drawLine(text.data(), length, line.width, line.height, line.pixels.data());
    }
    return line;
}

}  // namespace platform
