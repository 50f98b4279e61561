// The colours that tie the lettered pictures together: red lacquer plates
// framed and lettered in gold, as on the labels and the menu.
#pragma once

#include "colour.h"
#include "lettering.h"

inline constexpr Colour kLacquerLight = {0.72, 0.13, 0.09};
inline constexpr Colour kLacquerDark = {0.36, 0.04, 0.04};
inline constexpr Colour kGold = {0.86, 0.65, 0.24};
inline constexpr Colour kGoldLight = {1.00, 0.90, 0.52};
inline constexpr Colour kGoldDeep = {0.78, 0.50, 0.12};

// Gold characters raised on lacquer, with a dark shadow below and right.
inline LetteringStyle goldLettering(double shadowOffset, double shadowBlur) {
    return {.inkTop = kGoldLight,
            .inkBottom = kGoldDeep,
            .relief = 2.2,
            .shadow = {0.08, 0.0, 0.0},
            .shadowOpacity = 0.75,
            .shadowOffset = shadowOffset,
            .shadowBlur = shadowBlur};
}
