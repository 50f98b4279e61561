// The menu tiles. Each menu item is two gold-framed lacquer keys side by
// side, two gold characters on each, so that the item reads as one word
// made of blocks, like the 等级 labels; in English, a word or two on each
// key.
// Each key is framed on all four sides alike: where the renderer's texture
// filtering wraps one edge of a tile onto the other, the two edges match
// and no seam shows.
#pragma once

#include <string_view>

#include "font_face.h"
#include "latin_rows.h"
#include "picture.h"

inline constexpr int kMenuTileSize = 128;

// The names of the menu items, four characters each, as their tiles show
// them. Classic and Challenge end alike and share their right tile.
inline constexpr const char32_t* kClassicItemName = U"经典模式";
inline constexpr const char32_t* kChallengeItemName = U"挑战模式";
inline constexpr const char32_t* kHelpItemName = U"帮助说明";
inline constexpr const char32_t* kExitItemName = U"退出游戏";

// The English items, words in capitals on each tile, a soft hyphen
// (kSoftHyphen) where a word may break; as in Chinese, Classic and
// Challenge end alike.
struct EnglishItemWords {
    std::u32string_view left;
    std::u32string_view right;
};
inline constexpr EnglishItemWords kClassicItemWords = {U"CLAS\u00ADSIC", U"MODE"};
inline constexpr EnglishItemWords kChallengeItemWords = {U"CHAL\u00ADLENGE", U"MODE"};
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

// The tiles of an English item, each key's words in the rows that
// englishKeyRows gives, every key of the menu lettered at one size, the
// largest at which the rows of all of them fit.
MenuItemTiles menuItemTiles(const FontFace& font, EnglishItemWords words);

// The rows an English key shows its words in: whole (wholeWordRows) in the
// first way that fits the key at a legible size, at least
// kLegibleKeyLetterHeight; where none does, the way, whole or broken at a
// soft hyphen with a hyphen shown (brokenWordRows), that letters largest.
RowTexts englishKeyRows(const FontFace& font, std::u32string_view words);

// The least height of an English key's letters, in picture pixels: the
// menu draws a key about 57 pixels wide at 800 x 600, so about 11 there.
inline constexpr double kLegibleKeyLetterHeight = 24;
