#include "piece_tile_art.h"

#include <array>
#include <cstdint>

#include "noise.h"
#include "shapes.h"

namespace {

constexpr std::array<Colour, kPieceTypeCount> kPieceColours = {{
    {0.10, 0.76, 0.88},  // bar: cyan
    {0.20, 0.38, 0.93},  // hook: blue
    {0.98, 0.52, 0.10},  // hook: orange
    {0.62, 0.28, 0.88},  // T: purple
    {0.98, 0.83, 0.16},  // square: yellow
    {0.24, 0.78, 0.28},  // zigzag: green
    {0.90, 0.15, 0.19},  // zigzag: red
}};

constexpr double kSize = kPieceTileSize;
constexpr double kBevel = 15;
constexpr double kOutline = 2.5;

Colour pieceTileShader(Colour body, std::uint32_t seed, double x, double y) {
    const double edge = distanceToSquareEdge(x, y, kSize);
    if (edge < kOutline) {
        return body * 0.3;
    }
    const double grain = (fractalNoise(x / 16, y / 16, 8, 3, seed) - 0.5) * 0.06;
    if (edge < kBevel) {
        // The slope lightens toward its outer rim, like a rounded edge.
        const double rim = 1.15 - 0.3 * (edge - kOutline) / (kBevel - kOutline);
        return shade(body, bevelLight(x, y, kSize, kBevel) * rim + grain);
    }
    // The face: brighter at the top left, a soft gloss across its upper half.
    const double diagonal = (x + y) / (2 * kSize);
    Colour face = shade(body, 0.16 - 0.34 * diagonal + grain);
    const double gloss = insideAmount(roundedBoxDistance(x, y, 64, 40, 40, 17, 17), 10);
    face = mix(face, Colour{1, 1, 1}, 0.22 * gloss * (1 - (y - 23) / 40));
    // A fine groove where the face meets the bevel.
    const double groove = 1 - smoothstep(0, 2.2, edge - kBevel);
    return face * (1 - 0.3 * groove);
}

}  // namespace

Colour pieceColour(int pieceType) {
    return kPieceColours.at(static_cast<std::size_t>(pieceType));
}

Picture pieceTilePicture(int pieceType) {
    const Colour body = pieceColour(pieceType);
    const auto seed = static_cast<std::uint32_t>(100 + pieceType);
    return renderPicture(kPieceTileSize, kPieceTileSize, 3,
                         [&](double x, double y) { return pieceTileShader(body, seed, x, y); });
}
