// The lines of the help screen, with where each is drawn.
#pragma once

#include <array>
#include <string_view>

struct HelpLine {
    std::u16string_view text;
    float x;
    float y;
};

extern const std::array<HelpLine, 18> kHelpLines;
