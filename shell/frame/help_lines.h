// The lines of the help screen, with where each is drawn: the same places
// in every language. The lines that name the player's keys name those the
// settings bound.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "shell/frame/player_keys.h"
#include "shell/texts/language.h"

struct HelpLine {
    std::u16string text;
    float x;
    float y;

    bool operator==(const HelpLine&) const = default;
};

using HelpLines = std::vector<HelpLine>;

// The help screen's first lines: all of it in the classic view. The other
// lines, the other keys and the gamepad's, stand below them, in a column
// either side of the showcase piece.
inline constexpr std::size_t kFirstHelpLineCount = 18;

// The help screen in a language for these keys, in the classic view or not.
HelpLines helpLinesOf(Language language, const PlayerKeys& keys, bool classicView);
