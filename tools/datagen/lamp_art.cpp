/*
 * Builds a lamp from the outside in: the metal bezel, a sunken ring, then the glowing bulb, each
 * blended over the last by its distance from the centre. The level picks the glow, which also
 * tints the digit's ink and halo, so changing one entry of the colour table recolours the whole
 * lamp.
 */
#include "lamp_art.h"

#include <array>
#include <cmath>

#include "lettering.h"
#include "noise.h"
#include "shapes.h"

namespace {

constexpr std::array<Colour, kLevelCount> kLampColours = {{
    {0.22, 0.86, 0.36},
    {0.62, 0.90, 0.22},
    {1.00, 0.86, 0.20},
    {1.00, 0.64, 0.14},
    {1.00, 0.42, 0.12},
    {0.96, 0.20, 0.16},
    {0.90, 0.12, 0.42},
}};

constexpr double kSize = kLampSize;
constexpr double kCentre = kSize / 2;
constexpr double kBevel = 9;
constexpr double kSocketRadius = 50;
constexpr double kBulbRadius = 43;
constexpr Colour kMetal = {0.25, 0.26, 0.30};

Colour bezel(double x, double y) {
    // Noise stretched eight times further along y than along x gives the metal fine vertical
    // streaks.
    const double grain = (fractalNoise(x / 4, y / 32, 32, 2, 61) - 0.5) * 0.12;
    const double edge = distanceToSquareEdge(x, y, kSize);
    if (edge < 2) {
        return kMetal * 0.3;
    }
    return shade(kMetal, bevelLight(x, y, kSize, kBevel) * 1.1 + grain);
}

Colour lamp(Colour glow, double x, double y) {
    const double r = std::hypot(x - kCentre, y - kCentre);
    const Colour metal = bezel(x, y);
    // The socket: a ring sunk into the bezel, dark on its upper left where
    // the bezel's rim shades it.
    const double socket = insideAmount(r - kSocketRadius, 1.2);
    // The direction from the centre serves as the ring's slope; the lower bound on r avoids
    // dividing by zero at the centre.
    const double ringNormalX = (x - kCentre) / std::max(r, 1e-6);
    const double ringNormalY = (y - kCentre) / std::max(r, 1e-6);
    // The minus sign turns the lighting round, so the ring looks hollow instead of raised.
    const Colour ring = shade(kMetal * 0.55, -1.2 * slopeLight(ringNormalX, ringNormalY));
    // The bulb: white hot in the middle, its own colour at the rim, with a
    // highlight at the upper left.
    const double t = clampUnit(r / kBulbRadius);
    // Within a tenth of the radius the bulb is 70% white, and from 95% outward it is pure glow.
    Colour bulb = mix(mix(glow, Colour{1, 1, 1}, 0.7), glow, smoothstep(0.1, 0.95, t));
    bulb = bulb * (1 - 0.35 * smoothstep(0.75, 1.0, t));
    // An ellipse centred 16 pixels left of and 28 above the middle, half as wide again as it is
    // high, with a broad soft edge.
    const double sparkle =
        insideAmount(std::hypot((x - kCentre + 16) / 1.5, y - kCentre + 28) - 11, 9) * 0.55;
    bulb = mix(bulb, Colour{1, 1, 1}, sparkle);
    const Colour inSocket = mix(ring, bulb, insideAmount(r - kBulbRadius, 1.2));
    return mix(metal, inSocket, socket);
}

}  // namespace

Colour lampColour(int level) {
    // Level 1 reads entry 0. A level outside 1 to 7 makes at() throw, since 0 turns into a huge
    // index.
    return kLampColours.at(static_cast<std::size_t>(level - 1));
}

Picture levelLampPicture(const FontFace& font, int level) {
    // Looked up first, so a bad level throws before a digit is made from it.
    const Colour glow = lampColour(level);
    // A dark digit with a pale halo of the lamp's light round it.
    const LetteringStyle style = {.inkTop = glow * 0.22,
                                  .inkBottom = glow * 0.12,
                                  .relief = 1.2,
                                  .shadow = mix(glow, Colour{1, 1, 1}, 0.6),
                                  .shadowOpacity = 0.9,
                                  .shadowOffset = 0,
                                  .shadowBlur = 4};
    const char32_t digit = U'0' + static_cast<char32_t>(level);
    const Lettering lettering({GlyphStamp(font, digit, 92, kCentre, kCentre + 1, 0.06)}, style,
                              kCentre - 35, kCentre + 35);
    return renderPicture(kLampSize, kLampSize, 3, [&](double x, double y) {
        return lettering.over(lamp(glow, x, y), x, y);
    });
}
