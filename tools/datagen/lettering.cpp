/*
 * Composes lettering at a point in a fixed order: background, shadow, then ink lit by its own
 * slope. The constructor prepares three sets of the same glyphs, sharp for the ink, slightly
 * blurred for the relief and blurred by the style for the shadow, so that drawing a point just
 * looks up coverages.
 */
#include "lettering.h"

#include <algorithm>
#include <utility>

namespace {

double strongestCoverage(const std::vector<GlyphStamp>& glyphs, double x, double y) {
    double strongest = 0;
    for (const GlyphStamp& glyph : glyphs) {
        // Taking the maximum instead of a sum keeps two neighbouring soft shadows from adding up;
        // with no glyphs the result is 0.
        strongest = std::max(strongest, glyph.coverage(x, y));
    }
    return strongest;
}

std::vector<GlyphStamp> blurredAll(const std::vector<GlyphStamp>& glyphs, double radius) {
    std::vector<GlyphStamp> result;
    result.reserve(glyphs.size());
    for (const GlyphStamp& glyph : glyphs) {
        result.push_back(glyph.blurred(radius));
    }
    return result;
}

}  // namespace

Lettering::Lettering(std::vector<GlyphStamp> glyphs, LetteringStyle style, double top,
                     double bottom)
    : glyphs_(std::move(glyphs)),
      softGlyphs_(blurredAll(glyphs_, 1.0)),
      shadowGlyphs_(blurredAll(glyphs_, style.shadowBlur)),
      style_(style),
      top_(top),
      bottom_(bottom) {}

double Lettering::inkCoverage(double x, double y) const {
    return strongestCoverage(glyphs_, x, y);
}

double Lettering::softCoverage(double x, double y) const {
    return strongestCoverage(softGlyphs_, x, y);
}

double Lettering::shadowCoverage(double x, double y) const {
    // Looking up and to the left moves the shadow down and to the right.
    return strongestCoverage(shadowGlyphs_, x - style_.shadowOffset, y - style_.shadowOffset);
}

Colour Lettering::over(Colour background, double x, double y) const {
    const Colour shadowed =
        mix(background, style_.shadow, style_.shadowOpacity * shadowCoverage(x, y));
    const double ink = inkCoverage(x, y);
    if (ink <= 0) {
        return shadowed;
    }
    const Colour inkColour =
        mix(style_.inkTop, style_.inkBottom, clampUnit((y - top_) / (bottom_ - top_)));
    // Where the coverage rises toward the bottom right, the stroke's edge
    // faces the light.
    const double slope = softCoverage(x + 1, y + 1) - softCoverage(x - 1, y - 1);
    return mix(shadowed, shade(inkColour, std::clamp(slope * style_.relief, -0.6, 0.6)), ink);
}
