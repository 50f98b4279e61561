// Characters laid over a picture's background in one style: an ink that
// shades from top to bottom, relief lit from the top left, and a soft
// shadow or glow behind. Labels, lamps and menu tiles all letter this way.
#pragma once

#include <vector>

#include "colour.h"
#include "glyph_stamp.h"

struct LetteringStyle {
    Colour inkTop{};
    Colour inkBottom{};
    double relief = 0;  // strength of the lit and shaded stroke edges
    Colour shadow{};    // colour behind the strokes, offset and blurred
    double shadowOpacity = 0;
    double shadowOffset = 0;  // pixels down and to the right
    double shadowBlur = 1;    // pixels
};

class Lettering {
  public:
    // The glyphs must not overlap; the ink shades from inkTop at y = top to
    // inkBottom at y = bottom.
    Lettering(std::vector<GlyphStamp> glyphs, LetteringStyle style, double top, double bottom);

    // The background colour at (x, y) with the lettering laid over it.
    Colour over(Colour background, double x, double y) const;

  private:
    double inkCoverage(double x, double y) const;
    double softCoverage(double x, double y) const;
    double shadowCoverage(double x, double y) const;

    std::vector<GlyphStamp> glyphs_;
    std::vector<GlyphStamp> softGlyphs_;    // for the relief
    std::vector<GlyphStamp> shadowGlyphs_;  // for the shadow
    LetteringStyle style_;
    double top_;
    double bottom_;
};
