// The CJK font that the game's pictures are lettered in, found through
// fontconfig and drawn with FreeType as antialiased coverage masks.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "coverage_mask.h"

// The family the game's Chinese text is set in (Debian: fonts-wqy-zenhei).
inline constexpr const char* kGameFontFamily = "WenQuanYi Zen Hei";

// The font is missing, is not the family asked for, or lacks a glyph.
class FontError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class FontFace {
  public:
    // Asks fontconfig for the family and opens the face it names. Throws
    // FontError when fontconfig's best match is some other family, which is
    // what it answers when the family is not installed.
    explicit FontFace(const std::string& family);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& filePath() const { return filePath_; }

    // The inked box of one character at pixelSize pixels to the em, its
    // strokes thickened by emboldenPixels (0 for the font as designed).
    // Throws FontError when the font has no glyph for the character.
    CoverageMask glyph(char32_t codePoint, int pixelSize, double emboldenPixels) const;

    // The same ink box with where it stands on a line of text, for setting
    // words letter by letter; widthScale narrows (below 1) or widens the
    // outline before the strokes are thickened, for condensed lettering.
    struct PlacedGlyph {
        CoverageMask mask;
        double left = 0;     // pixels from the pen to the mask's left edge
        double top = 0;      // pixels from the baseline up to the mask's top edge
        double advance = 0;  // pixels from this pen position to the next
    };
    PlacedGlyph placedGlyph(char32_t codePoint, int pixelSize, double emboldenPixels,
                            double widthScale = 1) const;

  private:
    struct FreeTypeHandles;
    std::string filePath_;
    std::unique_ptr<FreeTypeHandles> freeType_;
};
