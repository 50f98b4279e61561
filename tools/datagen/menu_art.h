// The menu tiles. Each menu item is one lacquer plate with a gold rim and
// four gold characters, drawn whole and cut into a left and a right tile
// that meet edge to edge on screen.
#pragma once

#include <string_view>

#include "font_face.h"
#include "picture.h"

inline constexpr int kMenuTileSize = 128;

struct MenuItemTiles {
    Picture left;   // the first two characters
    Picture right;  // the last two
};

// The tiles of an item whose name is four characters. The characters sit in
// fixed places, so items whose names end alike have identical right tiles.
MenuItemTiles menuItemTiles(const FontFace& font, std::u32string_view name);
