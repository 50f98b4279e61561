/*
 * Keeps a character as a coverage mask and converts picture points to mask pixels by subtracting
 * left_ and top_ and multiplying by scale_. The constructors and blurred() differ only in how they
 * find that origin.
 */
#include "glyph_stamp.h"

#include <algorithm>
#include <cmath>
#include <utility>

// mask_ must stay declared before left_ and top_, which read its size. A mask 80 wide at detail 4
// covers 20 pixels, so centreX 64 gives left 54.
GlyphStamp::GlyphStamp(const FontFace& font, char32_t codePoint, double emSize, double centreX,
                       double centreY, double emboldenEm, int detail)
    : mask_(font.glyph(codePoint, static_cast<int>(std::lround(emSize * detail)),
                       emboldenEm * emSize * detail)),
      left_(centreX - mask_.width() / (2.0 * detail)),
      top_(centreY - mask_.height() / (2.0 * detail)),
      scale_(detail) {}

GlyphStamp::GlyphStamp(CoverageMask mask, double left, double top, double scale)
    : mask_(std::move(mask)), left_(left), top_(top), scale_(scale) {}

GlyphStamp GlyphStamp::onBaseline(const FontFace& font, char32_t codePoint, double emSize,
                                  double penX, double baselineY, double emboldenEm,
                                  double widthScale, int detail) {
    FontFace::PlacedGlyph glyph =
        font.placedGlyph(codePoint, static_cast<int>(std::lround(emSize * detail)),
                         emboldenEm * emSize * detail, widthScale);
    // glyph.top counts upward from the baseline while y runs down, hence the subtraction.
    return GlyphStamp(std::move(glyph.mask), penX + glyph.left / detail,
                      baselineY - glyph.top / detail, detail);
}

double GlyphStamp::coverage(double x, double y) const {
    return mask_.sample((x - left_) * scale_, (y - top_) * scale_);
}

GlyphStamp GlyphStamp::blurred(double radius) const {
    // Three box passes of radius r spread like a Gaussian of sigma about r
    // and reach 3r at most, so a margin of 3r keeps the whole tail.
    const int maskRadius = std::max(1, static_cast<int>(std::lround(radius * scale_)));
    const int margin = 3 * maskRadius;
    // The origin moves out by the margin: radius 2 at scale 4 gives margin 24, so 6 pixels.
    return GlyphStamp(mask_.blurred(maskRadius, margin), left_ - margin / scale_,
                      top_ - margin / scale_, scale_);
}
