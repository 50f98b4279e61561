// One character placed on a picture: its coverage mask, drawn finer than the
// picture's pixels, with the position and scale that map picture points
// into the mask.
#pragma once

#include "coverage_mask.h"
#include "font_face.h"

class GlyphStamp {
  public:
    // The character at emSize picture pixels to the em, its inked box
    // centred on (centreX, centreY). The mask is drawn `detail` times finer
    // than the picture; emboldenEm thickens the strokes by that fraction of
    // the em.
    GlyphStamp(const FontFace& font, char32_t codePoint, double emSize, double centreX,
               double centreY, double emboldenEm = 0, int detail = 4);

    // The character set on a line of text: its pen at (penX, baselineY),
    // where the font's own bearings place its ink; widthScale condenses it
    // as FontFace::placedGlyph does.
    static GlyphStamp onBaseline(const FontFace& font, char32_t codePoint, double emSize,
                                 double penX, double baselineY, double emboldenEm = 0,
                                 double widthScale = 1, int detail = 4);

    // How much of the picture point (x, y) the character covers, 0 to 1.
    double coverage(double x, double y) const;

    // The same character softened by a blur of about radius picture pixels,
    // for shadows and glows.
    GlyphStamp blurred(double radius) const;

  private:
    GlyphStamp(CoverageMask mask, double left, double top, double scale);

    CoverageMask mask_;
    double left_;
    double top_;
    double scale_;  // mask pixels per picture pixel
};
