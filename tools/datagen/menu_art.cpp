/*
 * Draws the two tiles of a menu item by evaluating a colour at each picture point. key() derives
 * the rim and lacquer from the distance to the key's outline, and the lettering is laid over that.
 * Chinese names use a fixed size and pitch. English words first go through keyRows, which picks
 * their rows, and then menuLetterSize, which finds one size for the whole menu.
 */
#include "menu_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "latin_rows.h"
#include "lettering.h"
#include "noise.h"
#include "palette.h"
#include "shapes.h"

namespace {

constexpr double kSize = kMenuTileSize;
constexpr double kCentre = kSize / 2;
// With the half height below, the key spans 3 to 125 across and 12 to 116 down.
constexpr double kHalfWidth = kSize / 2 - 3;
constexpr double kHalfHeight = kSize / 2 - 12;
constexpr double kCornerRadius = 16;
constexpr double kRim = 6;
// Puts the two characters at x 38 and 90. At an em of 42 this leaves about ten pixels between
// them, as Lettering needs glyphs that do not overlap.
constexpr double kCharacterPitch = 52;
constexpr double kEmSize = 42;
// The Latin letters keep inside the key's lacquer with a margin: 98 x 72
// pixels about the centre. They are condensed, as on a sign, so that a word
// of seven letters stands whole on a key at a legible height.
constexpr double kLetteringWidth = 98;
constexpr double kLetteringHeight = 72;
constexpr RowSetting kLatinSetting = {
    .emboldenEm = 0.08, .trackingEm = 0.04, .rowGapEm = 0.22, .widthScale = 0.6};

// Negative inside the key, zero on its outline and positive outside.
double keyDistance(double x, double y) {
    return roundedBoxDistance(x, y, kCentre, kCentre, kHalfWidth, kHalfHeight, kCornerRadius);
}

Colour key(double x, double y) {
    const double d = keyDistance(x, y);
    if (d > 1) {
        return {0, 0, 0};
    }
    // Differences of the distance across one pixel give the outward direction of the nearest edge,
    // which lights the rim as a slope.
    const double nx = keyDistance(x + 0.5, y) - keyDistance(x - 0.5, y);
    const double ny = keyDistance(x, y + 0.5) - keyDistance(x, y - 0.5);
    // The floor avoids a division by zero at the key's centre, where both differences cancel.
    const double length = std::max(1e-6, std::hypot(nx, ny));
    const double grain = (fractalNoise(x / 8, y / 8, 16, 2, 71) - 0.5) * 0.1;
    const Colour rim = shade(kGold, slopeLight(nx / length, ny / length) + grain);
    // Lacquer, lighter at the top, with a soft gloss band along the top.
    const double down = clampUnit((y - (kCentre - kHalfHeight)) / (2 * kHalfHeight));
    Colour lacquer = mix(kLacquerLight, kLacquerDark, down);
    const double gloss = (1 - smoothstep(0.05, 0.42, down)) * 0.18;
    lacquer = mix(lacquer, Colour{1, 0.85, 0.8}, gloss);
    // Darkens the lacquer beside the rim, from nothing at d = -9 to 40 percent at d = -6, where
    // the rim takes over.
    const double lip = smoothstep(-kRim - 3, -kRim, d);
    lacquer = lacquer * (1 - 0.4 * lip);
    const Colour surface = mix(lacquer, rim, smoothstep(-kRim - 0.7, -kRim + 0.7, d));
    return mix(Colour{0, 0, 0}, surface, insideAmount(d, 1.2));
}

// Reads exactly two characters without checking; menuItemTiles ensures them by testing the name's
// length.
Picture keyPicture(const FontFace& font, std::u32string_view pair) {
    std::vector<GlyphStamp> glyphs;
    glyphs.emplace_back(font, pair[0], kEmSize, kCentre - kCharacterPitch / 2, kCentre, 0.03);
    glyphs.emplace_back(font, pair[1], kEmSize, kCentre + kCharacterPitch / 2, kCentre, 0.03);
    const Lettering lettering(std::move(glyphs), goldLettering(2, 2), kCentre - 22, kCentre + 22);
    return renderPicture(kMenuTileSize, kMenuTileSize, 3,
                         [&](double x, double y) { return lettering.over(key(x, y), x, y); });
}

// The score by which keyRows compares ways to set the same words.
double fittingLetterHeight(const LatinRows& rows) {
    return rows.letterHeight(rows.fittingEm(kLetteringWidth, kLetteringHeight));
}

// Order matters here: the first legible whole-word choice wins even if a later one would be
// larger. Broken words are tried only when none is legible.
LatinRows keyRows(const FontFace& font, std::u32string_view words) {
    std::vector<LatinRows> choices;
    for (RowTexts& rows : wholeWordRows(words)) {
        choices.emplace_back(font, std::move(rows), kLatinSetting);
    }
    const auto legible = std::find_if(choices.begin(), choices.end(), [](const LatinRows& rows) {
        return fittingLetterHeight(rows) >= kLegibleKeyLetterHeight;
    });
    if (legible != choices.end()) {
        return *legible;
    }
    for (RowTexts& rows : brokenWordRows(words)) {
        choices.emplace_back(font, std::move(rows), kLatinSetting);
    }
    // The whole-word choices still compete, and on a tie the earlier one wins. The list cannot be
    // empty, since wholeWordRows gives at least one choice.
    return *std::max_element(choices.begin(), choices.end(),
                             [](const LatinRows& a, const LatinRows& b) {
                                 return fittingLetterHeight(a) < fittingLetterHeight(b);
                             });
}

constexpr std::array kEnglishItems = {kClassicItemWords, kChallengeItemWords, kHelpItemWords,
                                      kExitItemWords};

// One letter size for the whole menu, so that the items read evenly: the
// largest at which the rows of every key fit it.
double menuLetterSize(const FontFace& font) {
    double size = std::numeric_limits<double>::infinity();
    for (const EnglishItemWords& item : kEnglishItems) {
        for (const std::u32string_view words : {item.left, item.right}) {
            size =
                std::min(size, keyRows(font, words).fittingEm(kLetteringWidth, kLetteringHeight));
        }
    }
    return size;
}

Picture latinKeyPicture(const FontFace& font, std::u32string_view words) {
    // The size comes from the tightest key of the menu, not from this one, so a short word such as
    // EXIT does not fill its key.
    const std::vector<Lettering> lettering =
        keyRows(font, words).lettering(menuLetterSize(font), kCentre, kCentre, goldLettering(2, 2));
    return renderPicture(kMenuTileSize, kMenuTileSize, 3,
                         [&](double x, double y) { return overAll(lettering, key(x, y), x, y); });
}

}  // namespace

// Makes the same choice as the drawing code, so the rows match the tile.
RowTexts englishKeyRows(const FontFace& font, std::u32string_view words) {
    return keyRows(font, words).rows();
}

MenuItemTiles menuItemTiles(const FontFace& font, EnglishItemWords words) {
    return {latinKeyPicture(font, words.left), latinKeyPicture(font, words.right)};
}

MenuItemTiles menuItemTiles(const FontFace& font, std::u32string_view name) {
    if (name.size() != 4) {
        throw std::invalid_argument("a menu item's name has four characters");
    }
    return {keyPicture(font, name.substr(0, 2)), keyPicture(font, name.substr(2, 2))};
}
