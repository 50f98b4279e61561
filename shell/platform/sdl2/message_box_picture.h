// The picture of the Linux message box, drawn in memory: an information
// icon at the left, the text lines beside it, one OK button centred below.
// The text comes in as one-bit line rasters of the game's text face, so
// Latin and Chinese characters share one face and one size.
#pragma once

#include <cstdint>
#include <vector>

#include "shell/platform/platform.h"

namespace sdl2 {

struct BoxRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool contains(int px, int py) const;
};

// The colours of the picture, as 0xAARRGGBB.
inline constexpr std::uint32_t kBoxBackground = 0xFFF0F0F0;
inline constexpr std::uint32_t kBoxInk = 0xFF000000;
inline constexpr std::uint32_t kIconBlue = 0xFF1E64C8;
inline constexpr std::uint32_t kButtonFace = 0xFFE1E1E1;
inline constexpr std::uint32_t kButtonFrame = 0xFF0078D7;
// The face while the mouse button is held down on it.
inline constexpr std::uint32_t kButtonPressedFace = 0xFFCCE4F7;

inline constexpr int kIconSize = 32;

struct MessageBoxPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, top row first
    BoxRect icon;
    BoxRect text;
    BoxRect button;
};

MessageBoxPicture drawMessageBoxPicture(const std::vector<platform::LineRaster>& lines,
                                        const platform::LineRaster& okLabel);

// Gives the button its pressed face, or back its normal one; the frame and
// the label stay.
void showButtonPressed(MessageBoxPicture& picture, bool pressed);

}  // namespace sdl2
