// The picture panel (Art::panelTile): one landscape, karst peaks at
// sunset over a still lake with a pagoda on the near hill, painted across
// the six leaves of a folding screen, three across and two down, the first
// three the top row. Each leaf is one tile in its own thin wooden frame.
#pragma once

#include <array>
#include <cstddef>

#include "font_face.h"
#include "picture.h"

inline constexpr int kPanelTileSize = 256;
inline constexpr int kPanelColumns = 3;
inline constexpr int kPanelRows = 2;
inline constexpr std::size_t kPanelTiles = std::size_t{kPanelColumns} * kPanelRows;

// The whole screen, kPanelColumns x kPanelRows tiles in size.
Picture landscapePicture(const FontFace& font);

// The landscape cut into its six tiles, top row first, left to right.
std::array<Picture, kPanelTiles> picturePanelTiles(const FontFace& font);
