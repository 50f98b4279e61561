// A float as an exact hexadecimal text, the form std::to_chars gives with
// std::chars_format::hex ("1.8p+0", "-0.000002p-126", "0p+0", "inf",
// "nan"), written and read here because not every C++ library the game is
// built with (Emscripten's) has the floating-point std::to_chars.
#pragma once

#include <optional>
#include <string>
#include <string_view>

std::string hexFloatText(float value);

// The float a text of hexFloatText's form gives; none for any other text.
// A text can read as a float and still not be the one hexFloatText writes
// for it (a longer or unnormalised one): readers that need the one form
// compare the two.
std::optional<float> parseHexFloat(std::string_view text);
