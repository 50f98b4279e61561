// Everything the game reads from data.xq, made from nothing: the thirty
// pictures encoded as JPEG and the three sounds as WAVE, under the entry
// names the game asks for.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "font_face.h"

struct DataEntry {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

// The names of the menu items, four characters each, as their tiles show
// them. Classic and Challenge end alike and share their right tile.
inline constexpr const char32_t* kClassicItemName = U"经典模式";
inline constexpr const char32_t* kChallengeItemName = U"挑战模式";
inline constexpr const char32_t* kHelpItemName = U"帮助说明";
inline constexpr const char32_t* kExitItemName = U"退出游戏";

// The 33 entries in the order the game loads them: the pictures by asset
// index, then "down.wav", "move.wav" and "s.wav".
std::vector<DataEntry> makeGameData(const FontFace& font);
