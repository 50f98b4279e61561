// The two label cubes under the preview (Art::leftLabel and rightLabel),
// which read 等级 (level) side by side: one gold character each on red
// lacquer in a gold frame. In English they read LEV and EL, LEVEL across
// the two, in condensed capitals as tall as three of them fit the frame.
#pragma once

#include <string_view>

#include "font_face.h"
#include "picture.h"

inline constexpr int kLabelSize = 128;

inline constexpr std::u32string_view kEnglishLabelLeft = U"LEV";
inline constexpr std::u32string_view kEnglishLabelRight = U"EL";

Picture labelPicture(const FontFace& font, char32_t character);

struct LabelPictures {
    Picture left;
    Picture right;
};

// The cubes of the English label, both lettered at the size that fits the
// longer of the two parts, so that the word runs on evenly across them.
LabelPictures englishLabelPictures(const FontFace& font);
