// The picture panel ("zp1.jpg" to "zp6.jpg"): one landscape, karst peaks at
// sunset over a still lake with a pagoda on the near hill, cut into six
// tiles, three across and two down, the first three the top row.
#pragma once

#include <array>

#include "font_face.h"
#include "picture.h"

inline constexpr int kPanelTileSize = 256;
inline constexpr int kPanelColumns = 3;
inline constexpr int kPanelRows = 2;

// The whole landscape, kPanelColumns x kPanelRows tiles in size.
Picture landscapePicture(const FontFace& font);

// The landscape cut into its six tiles, top row first, left to right.
std::array<Picture, kPanelColumns * kPanelRows> picturePanelTiles(const FontFace& font);
