#include "menu_art.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include "lettering.h"
#include "noise.h"
#include "palette.h"
#include "shapes.h"

namespace {

constexpr double kWidth = 2 * kMenuTileSize;
constexpr double kHeight = kMenuTileSize;
constexpr double kHalfWidth = kWidth / 2 - 5;
constexpr double kHalfHeight = kHeight / 2 - 12;
constexpr double kCornerRadius = 26;
constexpr double kRim = 6;
constexpr double kCharacterPitch = 56;
constexpr double kEmSize = 46;

double plateDistance(double x, double y) {
    return roundedBoxDistance(x, y, kWidth / 2, kHeight / 2, kHalfWidth, kHalfHeight,
                              kCornerRadius);
}

Colour plate(double x, double y) {
    const double d = plateDistance(x, y);
    if (d > 1) {
        return {0, 0, 0};
    }
    const double nx = plateDistance(x + 0.5, y) - plateDistance(x - 0.5, y);
    const double ny = plateDistance(x, y + 0.5) - plateDistance(x, y - 0.5);
    const double length = std::max(1e-6, std::hypot(nx, ny));
    const double grain = (fractalNoise(x / 8, y / 8, 32, 2, 71) - 0.5) * 0.1;
    const Colour rim = shade(kGold, slopeLight(nx / length, ny / length) * 1.4 + grain);
    // Lacquer, lighter at the top, with a soft gloss band along the top.
    const double down = clampUnit((y - (kHeight / 2 - kHalfHeight)) / (2 * kHalfHeight));
    Colour lacquer = mix(kLacquerLight, kLacquerDark, down);
    const double gloss = (1 - smoothstep(0.05, 0.42, down)) * 0.18;
    lacquer = mix(lacquer, Colour{1, 0.85, 0.8}, gloss);
    const double lip = smoothstep(-kRim - 3, -kRim, d);
    lacquer = lacquer * (1 - 0.4 * lip);
    const Colour surface = mix(lacquer, rim, smoothstep(-kRim - 0.7, -kRim + 0.7, d));
    return mix(Colour{0, 0, 0}, surface, insideAmount(d, 1.2));
}

// The characters of one tile, name[first] and name[first + 1], in their
// places on the whole plate.
Lettering tileLettering(const FontFace& font, std::u32string_view name, std::size_t first) {
    std::vector<GlyphStamp> glyphs;
    for (std::size_t i = first; i < first + 2; ++i) {
        const double centreX = kWidth / 2 + (static_cast<double>(i) - 1.5) * kCharacterPitch;
        glyphs.emplace_back(font, name[i], kEmSize, centreX, kHeight / 2, 0.03);
    }
    return Lettering(std::move(glyphs), goldLettering(2, 2), kHeight / 2 - 24, kHeight / 2 + 24);
}

Picture tilePicture(const Lettering& lettering, double tileLeft) {
    return renderPicture(kMenuTileSize, kMenuTileSize, 3, [&](double x, double y) {
        return lettering.over(plate(x + tileLeft, y), x + tileLeft, y);
    });
}

}  // namespace

MenuItemTiles menuItemTiles(const FontFace& font, std::u32string_view name) {
    if (name.size() != 4) {
        throw std::invalid_argument("a menu item's name has four characters");
    }
    // Each tile carries only its own two characters, so a tile depends on
    // nothing drawn on the other.
    return {tilePicture(tileLettering(font, name, 0), 0),
            tilePicture(tileLettering(font, name, 2), kMenuTileSize)};
}
