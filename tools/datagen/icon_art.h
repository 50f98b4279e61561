// The game's icon: a falling piece above a small stack, every cell one of
// the game's own piece tiles, on a transparent ground. Drawn at every size
// the desktops ask for, so that small sizes are sampled from the tile art
// rather than shrunk from a large icon.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The sizes in pixels of the square icons the generator draws. The build
// reads this line to know the files it installs, so it stays on one line.
inline constexpr std::array<int, 6> kIconSizes = {16, 32, 48, 64, 128, 256};

// The icon's grid: cells per side, and the piece type of each cell, top row
// first (-1: empty).
inline constexpr int kIconGridCells = 4;
inline constexpr std::array<std::array<int, kIconGridCells>, kIconGridCells> kIconCells = {{
    {-1, 3, 3, 3},    // the falling T
    {-1, -1, 3, -1},  //
    {0, -1, -1, -1},  // the stack: bar, hook, square
    {0, 2, -1, 4},
}};

// 8-bit RGBA pixels with straight (not premultiplied) alpha, top row first.
struct IconPicture {
    int size = 0;
    std::vector<std::uint8_t> rgba;  // size * size * 4 bytes
};

// Where the grid lies in an icon: cells of a whole number of pixels, so that
// their edges stay sharp at the small sizes, centred with a thin border.
struct IconGrid {
    int offset = 0;    // pixels from the icon's top and left edge to the grid
    int cellSize = 0;  // pixels per cell side
};

IconGrid iconGrid(int size);

IconPicture drawIcon(int size);
