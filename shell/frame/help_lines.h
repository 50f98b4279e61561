// The lines of the help screen, with where each is drawn: the same places
// in every language.
#pragma once

#include <array>
#include <string>

#include "shell/texts/language.h"

struct HelpLine {
    std::u16string text;
    float x;
    float y;
};

inline constexpr std::size_t kHelpLineCount = 18;
using HelpLines = std::array<HelpLine, kHelpLineCount>;

// The help screen in a language, or in the interface's language.
HelpLines helpLinesIn(Language language);
const HelpLines& helpLines();
