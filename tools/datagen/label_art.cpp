#include "label_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "latin_rows.h"
#include "lettering.h"
#include "noise.h"
#include "palette.h"
#include "shapes.h"

namespace {

constexpr double kSize = kLabelSize;
constexpr double kFrame = 13;
constexpr double kCentre = kSize / 2;
// The Latin letters keep inside the frame with a margin. Condensed to a
// little over half their width, three of them stand about 11 pixels high
// on the cube as drawn at 800 x 600, where 等 stands about 15.
constexpr double kLetteringWidth = 90;
constexpr double kLetteringHeight = 84;
constexpr RowSetting kLatinSetting = {.emboldenEm = 0.08, .trackingEm = 0.03, .widthScale = 0.58};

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

Picture latinLabelPicture(const LatinRows& rows, double emSize) {
    const std::vector<Lettering> lettering =
        rows.lettering(emSize, kCentre, kCentre, goldLettering(2.5, 2.5));
    return renderPicture(kLabelSize, kLabelSize, 3,
                         [&](double x, double y) { return overAll(lettering, plate(x, y), x, y); });
}

}  // namespace

LabelPictures englishLabelPictures(const FontFace& font) {
    const LatinRows left(font, {std::u32string(kEnglishLabelLeft)}, kLatinSetting);
    const LatinRows right(font, {std::u32string(kEnglishLabelRight)}, kLatinSetting);
    const double em = std::min(left.fittingEm(kLetteringWidth, kLetteringHeight),
                               right.fittingEm(kLetteringWidth, kLetteringHeight));
    return {latinLabelPicture(left, em), latinLabelPicture(right, em)};
}

Picture labelPicture(const FontFace& font, char32_t character) {
    const Lettering lettering({GlyphStamp(font, character, 86, kCentre, kCentre, 0.035)},
                              goldLettering(2.5, 2.5), kCentre - 40, kCentre + 40);
    return renderPicture(kLabelSize, kLabelSize, 3,
                         [&](double x, double y) { return lettering.over(plate(x, y), x, y); });
}
