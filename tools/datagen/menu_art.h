// The menu tiles. Each menu item is two gold-framed lacquer keys side by
// side, two gold characters on each, so that the item reads as one word
// made of blocks, like the 等级 labels; in English, a word on each key.
// Each key is framed on all four sides alike: where the renderer's texture
// filtering wraps one edge of a tile onto the other, the two edges match
// and no seam shows.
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

// The English items, a word in capitals on each tile; as in Chinese,
// Classic and Challenge end alike.
struct EnglishItemWords {
    std::u32string_view left;
    std::u32string_view right;
};
inline constexpr EnglishItemWords kClassicItemWords = {U"CLASSIC", U"MODE"};
inline constexpr EnglishItemWords kChallengeItemWords = {U"CHALLENGE", U"MODE"};
inline constexpr EnglishItemWords kHelpItemWords = {U"HOW TO", U"PLAY"};
inline constexpr EnglishItemWords kExitItemWords = {U"EXIT", U"GAME"};

struct MenuItemTiles {
    Picture left;   // the first two characters, or the first word
    Picture right;  // the last two, or the second word
};

// The tiles of an item whose name is four characters. A tile shows only its
// own two characters, so items whose names end alike have identical right
// tiles.
MenuItemTiles menuItemTiles(const FontFace& font, std::u32string_view name);

// The tiles of an English item, each word in one or two rows (wordRows),
// its letters as large as the key holds them.
MenuItemTiles menuItemTiles(const FontFace& font, EnglishItemWords words);
