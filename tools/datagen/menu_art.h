// The menu tiles. Each menu item is two gold-framed lacquer keys side by
// side, two gold characters on each, so that the item reads as one word
// made of blocks, like the 等级 labels. Each key is framed on all four
// sides alike: where the renderer's texture filtering wraps one edge of a
// tile onto the other, the two edges match and no seam shows.
#pragma once

#include <string_view>

#include "font_face.h"
#include "picture.h"

inline constexpr int kMenuTileSize = 128;

// The names of the menu items, four characters each, as their tiles show
// them. Classic and Challenge end alike and share their right tile.
inline constexpr const char32_t* kClassicItemName = U"经典模式";
inline constexpr const char32_t* kChallengeItemName = U"挑战模式";
inline constexpr const char32_t* kHelpItemName = U"帮助说明";
inline constexpr const char32_t* kExitItemName = U"退出游戏";

struct MenuItemTiles {
    Picture left;   // the first two characters
    Picture right;  // the last two
};

// The tiles of an item whose name is four characters. A tile shows only its
// own two characters, so items whose names end alike have identical right
// tiles.
MenuItemTiles menuItemTiles(const FontFace& font, std::u32string_view name);
