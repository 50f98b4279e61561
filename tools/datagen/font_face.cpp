/*
 * Looks up a family's font file through fontconfig, opens it with FreeType and renders single
 * characters as coverage masks. The constructor must find the file before FreeType can open it;
 * after that, glyph is placedGlyph at normal width with the placement dropped. Each character is
 * scaled, loaded and rendered in the one glyph slot of the face, so these const calls still change
 * shared state and must not overlap on one FontFace.
 */
#include "font_face.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cmath>
#include <memory>
#include <utility>

struct FontFace::FreeTypeHandles {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    // The face goes first, because closing the library would destroy it too. The null checks cover
    // a constructor that threw before either handle was opened.
    ~FreeTypeHandles() {
        if (face != nullptr) {
            FT_Done_Face(face);
        }
        if (library != nullptr) {
            FT_Done_FreeType(library);
        }
    }
};

namespace {

struct FontFile {
    std::string path;
    int faceIndex = 0;
};

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct ConfigDeleter {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;
using ConfigPtr = std::unique_ptr<FcConfig, ConfigDeleter>;

// A font may carry several family names, so each is compared until the index runs past the last.
// The match is exact, including case.
bool patternHasFamily(FcPattern* pattern, const std::string& family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (family == reinterpret_cast<const char*>(name)) {
            return true;
        }
    }
    return false;
}

FontFile findFontFile(const std::string& family) {
    const ConfigPtr config(FcInitLoadConfigAndFonts());
    if (!config) {
        throw FontError("fontconfig could not load its configuration");
    }
    const PatternPtr wanted(FcPatternCreate());
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // Substitution may add fallback families to the request, so the best match can be a font
    // nobody asked for; the family check below turns that into an error.
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    const PatternPtr match(FcFontMatch(config.get(), wanted.get(), &result));
    FcChar8* file = nullptr;
    if (!match || !patternHasFamily(match.get(), family) ||
        FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        throw FontError("font \"" + family +
                        "\" not found through fontconfig (Debian package fonts-wqy-zenhei)");
    }
    // Stays 0, the first face of the file, when the pattern gives no index.
    int index = 0;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    // The name belongs to the matched pattern, so it is copied into the result's string before
    // that pattern is destroyed on return.
    return {reinterpret_cast<const char*>(file), index};
}

}  // namespace

FontFace::FontFace(const std::string& family) : freeType_(std::make_unique<FreeTypeHandles>()) {
    const FontFile file = findFontFile(family);
    filePath_ = file.path;
    if (FT_Init_FreeType(&freeType_->library) != 0) {
        throw FontError("FreeType could not start");
    }
    if (FT_New_Face(freeType_->library, file.path.c_str(), file.faceIndex, &freeType_->face) != 0) {
        throw FontError("FreeType could not open " + file.path);
    }
}

// Defaulted here rather than in the header, since deleting the handles needs their complete type.
FontFace::~FontFace() = default;

CoverageMask FontFace::glyph(char32_t codePoint, int pixelSize, double emboldenPixels) const {
    return placedGlyph(codePoint, pixelSize, emboldenPixels).mask;
}

FontFace::PlacedGlyph FontFace::placedGlyph(char32_t codePoint, int pixelSize,
                                            double emboldenPixels, double widthScale) const {
    FT_Face face = freeType_->face;
    const FT_UInt index = FT_Get_Char_Index(face, codePoint);
    // Index 0 is the face's missing glyph; without this check its placeholder shape would be drawn
    // as if it were the character.
    if (index == 0) {
        throw FontError(filePath_ + " has no glyph for U+" + std::to_string(codePoint));
    }
    // FreeType sizes count 64 units to the pixel, and at 72 dpi a point is one pixel: 20 pixels
    // give a height of 1280, and a widthScale of 0.8 a width of 1024.
    const FT_F26Dot6 height = static_cast<FT_F26Dot6>(pixelSize) * 64;
    const FT_F26Dot6 width = std::lround(pixelSize * widthScale * 64);
    if (FT_Set_Char_Size(face, width, height, 72, 72) != 0 ||
        FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0 ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
        throw FontError(filePath_ + " has no outline for U+" + std::to_string(codePoint));
    }
    // Thickening works on the outline, so it has to come after loading and before rendering; half
    // a pixel is 32 units.
    FT_Outline_Embolden(&face->glyph->outline, std::lround(emboldenPixels * 64));
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        throw FontError("FreeType could not render U+" + std::to_string(codePoint));
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    CoverageMask mask(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    for (int y = 0; y < mask.height(); ++y) {
        // Rows are stepped by the pitch, not the width, because a bitmap row may carry padding.
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        for (int x = 0; x < mask.width(); ++x) {
            mask.set(x, y, row[x] / 255.0);
        }
    }
    // The unhinted advance in 16.16 pixels; emboldening widens the letter
    // by its strength, and the advance with it.
    const double advance =
        static_cast<double>(face->glyph->linearHoriAdvance) / 65536.0 + emboldenPixels;
    // Left and top are read after rendering, so they place the thickened bitmap. With a linear
    // advance of 1310720 and half a pixel of thickening, the pen moves 20 + 0.5 = 20.5 pixels.
    return {std::move(mask), static_cast<double>(face->glyph->bitmap_left),
            static_cast<double>(face->glyph->bitmap_top), advance};
}
