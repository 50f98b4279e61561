/*
 * Colours a label in bands by distance from the tile's edge, a dark outline, a bevelled gold frame
 * and then lacquer, and lays one gold character over the result at each point.
 */
#include "label_art.h"

#include <cmath>

#include "lettering.h"
#include "noise.h"
#include "palette.h"
#include "shapes.h"

namespace {

constexpr double kSize = kLabelSize;
constexpr double kFrame = 13;

Colour plate(double x, double y) {
    const double edge = distanceToSquareEdge(x, y, kSize);
    if (edge < 2) {
        return kGoldDeep * 0.35;
    }
    if (edge < kFrame) {
        // The noise repeats after 16 units of 8 pixels, the tile's full 128, so the grain matches
        // at opposite edges.
        const double grain = (fractalNoise(x / 8, y / 8, 16, 2, 41) - 0.5) * 0.1;
        return shade(kGold, bevelLight(x, y, kSize, kFrame) * 1.2 + grain);
    }
    // The lacquer glows a little in the middle and darkens toward the frame,
    // where the frame's inner lip throws a thin shadow.
    const double centre = std::hypot(x - kSize / 2, y - kSize / 2) / (kSize / 2);
    const Colour lacquer = mix(kLacquerLight, kLacquerDark, clampUnit(centre * 0.9));
    // Runs from 1 at the frame to 0 three pixels further in, so the lacquer starts at 55% of its
    // brightness.
    const double lip = 1 - smoothstep(0, 3, edge - kFrame);
    return lacquer * (1 - 0.45 * lip);
}

}  // namespace

Picture labelPicture(const FontFace& font, char32_t character) {
    const double centre = kSize / 2;
    const Lettering lettering({GlyphStamp(font, character, 86, centre, centre, 0.035)},
                              goldLettering(2.5, 2.5), centre - 40, centre + 40);
    return renderPicture(kLabelSize, kLabelSize, 3,
                         [&](double x, double y) { return lettering.over(plate(x, y), x, y); });
}
