// How a replay spells a virtual-key code (game/virtual_keys.h): the game's
// own keys by their names (Tab, Return, Pause, Escape, Space, Left, Up,
// Right, Down), letter keys as their capital A to Z, digit keys as 0 to 9,
// and any other code 0..255 as "#" and its decimal number, "#112". Each
// code has exactly one spelling.
#pragma once

#include <optional>
#include <string>
#include <string_view>

inline constexpr int kLargestKeyCode = 255;

// The spelling of a code 0..255.
std::string keySpelling(int virtualKey);

// The code a spelling names; none for anything but a code's one spelling
// ("#65" is refused: 65 is spelt "A").
std::optional<int> keyOfSpelling(std::string_view spelling);
