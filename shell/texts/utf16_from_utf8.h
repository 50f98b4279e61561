// UTF-8 text as the text rasteriser takes it: the shell's texts and the
// message boxes' lines are UTF-8, the rasterisers draw UTF-16.
#pragma once

#include <string>
#include <string_view>

// Bytes that do not form UTF-8 become U+FFFD; characters beyond the Basic
// Multilingual Plane become surrogate pairs.
std::u16string utf16FromUtf8(std::string_view text);
