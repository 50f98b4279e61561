// The Linux port's text: a face found through fontconfig, rendered by
// FreeType in one-bit mode. At 14 pixels the game's CJK face brings its own
// hand-tuned bitmaps, which FreeType uses when it finds them.
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdlib>
#include <string>

#include "shell/platform/platform.h"

// Each Font owns a FreeType library of its own together with the one face opened from it, so fonts
// share no FreeType state. Null members mark what has not been opened yet.
struct platform::Font {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

namespace {

// Simplified Chinese at small sizes: the face the game's text is drawn in.
constexpr const char* kTextFace = "WenQuanYi Zen Hei Sharp";

std::string matchFontFile(int pixelHeight, int& faceIndex) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(kTextFace));
    FcPatternAddDouble(pattern, FC_PIXEL_SIZE, pixelHeight);
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
    // The match needs a completed pattern: the configuration's substitutions first, then defaults
    // for whatever is still unset. FcFontMatch then picks the nearest installed font, which may be
    // another face than kTextFace.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    std::string path;
    FcChar8* file = nullptr;
    if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        // The file name belongs to the match, so it is copied before the match is destroyed. The
        // index picks one face from a file that holds several and stays 0 where the pattern has
        // none.
        path = reinterpret_cast<const char*>(file);
        faceIndex = 0;
        FcPatternGetInteger(match, FC_INDEX, 0, &faceIndex);
    }
    if (match != nullptr) {
        FcPatternDestroy(match);
    }
    return path;
}

// Needs `at` inside the text and moves it past one or two units. The pair D83D DE00 gives 0x10000
// + (0x3D << 10) + 0x200 = 0x1F600. A surrogate without its partner comes back as it is, and only
// that unit is consumed.
char32_t nextCodePoint(std::u16string_view text, std::size_t& at) {
    const char16_t unit = text[at++];
    if (unit >= 0xD800 && unit < 0xDC00 && at < text.size()) {
        const char16_t low = text[at];
        if (low >= 0xDC00 && low < 0xE000) {
            ++at;
            return 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (low - 0xDC00);
        }
    }
    return unit;
}

// The result lands in the face's single glyph slot, so the next load overwrites it: use the bitmap
// and advance before loading again.
bool loadGlyph(FT_Face face, char32_t codePoint) {
    return FT_Load_Char(face, codePoint,
                        FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) == 0;
}

bool bitSet(const FT_Bitmap& bitmap, unsigned x, unsigned y) {
    const unsigned char* row = bitmap.buffer + static_cast<long>(y) * bitmap.pitch;
    // One-bit rows keep the leftmost pixel in the highest bit: x = 10 is byte 1, mask 0x20. Other
    // bitmaps are read as one byte a pixel and cut at half intensity.
    if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
        return (row[x / 8] & (0x80U >> (x % 8))) != 0;
    }
    return row[x] >= 128;
}

// The index in line.pixels of the pixel at (x, y), which is inside the line.
std::size_t pixelIndex(const platform::LineRaster& line, int x, int y) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(line.width) +
           static_cast<std::size_t>(x);
}

void blitGlyph(const FT_GlyphSlot glyph, int penX, int baseline, platform::LineRaster& line) {
    const FT_Bitmap& bitmap = glyph->bitmap;
    for (unsigned y = 0; y < bitmap.rows; ++y) {
        // bitmap_top counts upwards from the baseline while rows count downwards: with baseline 12
        // and bitmap_top 10, the first row lands on row 2.
        const int targetY = baseline - glyph->bitmap_top + static_cast<int>(y);
        for (unsigned x = 0; x < bitmap.width; ++x) {
            const int targetX = penX + glyph->bitmap_left + static_cast<int>(x);
            // A glyph may reach left of the pen or past its advance; what falls outside the raster
            // is dropped.
            if (targetX < 0 || targetX >= line.width || targetY < 0 || targetY >= line.height) {
                continue;
            }
            if (bitSet(bitmap, x, y)) {
                line.pixels[pixelIndex(line, targetX, targetY)] = 1;
            }
        }
    }
}

int lineWidth(FT_Face face, std::u16string_view text) {
    int width = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (loadGlyph(face, nextCodePoint(text, at))) {
            // Advances are in 64ths of a pixel, so 896 is 14 pixels. rasteriseLine must move its
            // pen by the same rounding and skip the same failed glyphs, or the text would not fit
            // this width.
            width += static_cast<int>(face->glyph->advance.x >> 6);
        }
    }
    return width;
}

}  // namespace

namespace platform {

FontHandle createFont(const FontRequest& request) {
    const int pixelHeight = std::abs(request.height);
    int faceIndex = 0;
    const std::string path = matchFontFile(pixelHeight, faceIndex);
    if (path.empty()) {
        return nullptr;
    }
    auto* font = new Font;
    if (FT_Init_FreeType(&font->library) != 0) {
        delete font;
        return nullptr;
    }
    if (FT_New_Face(font->library, path.c_str(), faceIndex, &font->face) != 0 ||
        FT_Set_Pixel_Sizes(font->face, 0, static_cast<FT_UInt>(pixelHeight)) != 0) {
        // The library is open by now, and deleteFont copes with a face that was never opened.
        deleteFont(font);
        return nullptr;
    }
    return font;
}

void deleteFont(FontHandle font) {
    if (font == nullptr) {
        return;
    }
    if (font->face != nullptr) {
        // The face goes before the library it was opened from.
        FT_Done_Face(font->face);
    }
    FT_Done_FreeType(font->library);
    delete font;
}

LineRaster rasteriseLine(FontHandle font, std::u16string_view text) {
    LineRaster line;
    if (font == nullptr) {
        return line;
    }
    const FT_Size_Metrics& metrics = font->face->size->metrics;
    const int ascent = static_cast<int>(metrics.ascender >> 6);
    line.width = lineWidth(font->face, text);
    // The descender is negative below the baseline, so subtracting it adds: 12 - (-3) = 15 rows.
    // Empty text keeps this height with width 0 and no pixels.
    line.height = ascent - static_cast<int>(metrics.descender >> 6);
    const std::size_t pixelCount =
        static_cast<std::size_t>(line.width) * static_cast<std::size_t>(line.height);
    line.pixels.assign(pixelCount, 0);
    int penX = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (!loadGlyph(font->face, nextCodePoint(text, at))) {
            continue;
        }
        blitGlyph(font->face->glyph, penX, ascent, line);
        penX += static_cast<int>(font->face->glyph->advance.x >> 6);
    }
    return line;
}

}  // namespace platform
