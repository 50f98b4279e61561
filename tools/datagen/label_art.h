// The two label cubes under the preview (Art::leftLabel and rightLabel),
// which read 等级 (level) side by side: one gold character each on red
// lacquer in a gold frame.
#pragma once

#include "font_face.h"
#include "picture.h"

inline constexpr int kLabelSize = 128;

Picture labelPicture(const FontFace& font, char32_t character);
