// UTF-8 text as the text rasteriser takes it.
#pragma once

#include <string>
#include <string_view>

namespace sdl2 {

// Bytes that do not form UTF-8 become U+FFFD; characters beyond the Basic
// Multilingual Plane become surrogate pairs.
std::u16string utf16FromUtf8(std::string_view text);

}  // namespace sdl2
