// The level lamps (Art::levelLamp): a lit round lamp in a dark metal
// bezel, showing its level's digit. The glow warms from green at level 1
// to crimson at level 7, as the pieces fall faster.
#pragma once

#include "colour.h"
#include "font_face.h"
#include "picture.h"

inline constexpr int kLampSize = 128;
inline constexpr int kLevelCount = 7;

// The glow of the lamp of level 1 to 7.
Colour lampColour(int level);

Picture levelLampPicture(const FontFace& font, int level);
