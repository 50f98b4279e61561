/*
 * Paints the icon at one pixel size by averaging sample points. drawIcon first renders the tiles
 * of the piece types in the grid, then takes a square of points in each pixel; the sampler maps a
 * point through the grid to a cell, and from there to a pixel of that cell's tile. Points on the
 * border or on empty cells carry no ink, and the share of inked points becomes the pixel's alpha.
 */
#include "icon_art.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>

#include "piece_tile_art.h"

namespace {

using TileSet = std::map<int, Picture>;

TileSet tilesOfTheIcon() {
    TileSet tiles;
    for (const auto& row : kIconCells) {
        for (const int type : row) {
            // A type can fill several cells, so its tile is rendered once, at the first of them.
            if (type >= 0 && !tiles.contains(type)) {
                tiles.emplace(type, pieceTilePicture(type));
            }
        }
    }
    return tiles;
}

// Enough samples per pixel that every tile pixel under it counts.
int samplesPerAxis(int cellSize) {
    // Rounds up to one sample per tile pixel, within 2 to 8 a side, so an icon pixel takes 4 to 64
    // samples.
    return std::clamp((kPieceTileSize + cellSize - 1) / cellSize, 2, 8);
}

std::uint8_t toByte(double channel) {
    return static_cast<std::uint8_t>(std::lround(clampUnit(channel) * 255.0));
}

struct Sample {
    bool inked = false;
    Colour colour;
};

class IconSampler {
  public:
    IconSampler(int size, const TileSet& tiles) : grid_(iconGrid(size)), tiles_(tiles) {}

    int cellSize() const { return grid_.cellSize; }

    Sample at(double x, double y) const {
        const double gridX = (x - grid_.offset) / grid_.cellSize;
        const double gridY = (y - grid_.offset) / grid_.cellSize;
        // This has to come before the casts below, which cut toward zero and would put -0.5 in
        // cell 0.
        if (gridX < 0 || gridY < 0 || gridX >= kIconGridCells || gridY >= kIconGridCells) {
            return {};
        }
        const int column = static_cast<int>(gridX);
        const int row = static_cast<int>(gridY);
        const int type =
            kIconCells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
        if (type < 0) {
            return {};
        }
        const Picture& tile = tiles_.at(type);
        // The fraction within the cell picks the tile pixel; the minimum keeps a product rounded
        // up to the full width inside the tile.
        const int tileX = std::min(static_cast<int>((gridX - column) * tile.width), tile.width - 1);
        const int tileY = std::min(static_cast<int>((gridY - row) * tile.height), tile.height - 1);
        return {true, tile.at(tileX, tileY)};
    }

  private:
    IconGrid grid_;
    // Held by reference, so the set must outlive the sampler.
    const TileSet& tiles_;
};

}  // namespace

IconGrid iconGrid(int size) {
    const int border = size / 32;
    // Whole division leaves spare pixels, which the offset shares out: size 48 has border 1, cells
    // of 46 / 4 = 11 and offset (48 - 44) / 2 = 2.
    const int cellSize = (size - 2 * border) / kIconGridCells;
    return {(size - cellSize * kIconGridCells) / 2, cellSize};
}

IconPicture drawIcon(int size) {
    const TileSet tiles = tilesOfTheIcon();
    const IconSampler sampler(size, tiles);
    const int samples = samplesPerAxis(sampler.cellSize());
    const double step = 1.0 / samples;
    IconPicture icon{size, std::vector<std::uint8_t>(static_cast<std::size_t>(size * size) * 4)};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            Colour sum;
            int inked = 0;
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    const Sample sample = sampler.at(x + (sx + 0.5) * step, y + (sy + 0.5) * step);
                    if (sample.inked) {
                        sum = sum + sample.colour;
                        ++inked;
                    }
                }
            }
            const std::size_t offset = (static_cast<std::size_t>(y) * size + x) * 4;
            // Pixels without ink keep the zeros the vector was filled with, which are transparent.
            if (inked > 0) {
                // Divides by the inked samples alone, so that empty ones do not darken an edge.
                const Colour average = sum * (1.0 / inked);
                icon.rgba[offset] = toByte(average.r);
                icon.rgba[offset + 1] = toByte(average.g);
                icon.rgba[offset + 2] = toByte(average.b);
                // With 8 samples a side, 16 inked of 64 give 63.75, stored as 64.
                icon.rgba[offset + 3] = toByte(static_cast<double>(inked) / (samples * samples));
            }
        }
    }
    return icon;
}
