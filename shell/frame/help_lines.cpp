/*
 * Builds the help screen from two constant tables that pair a text with its place and, where the
 * text names keys, a function that picks them from PlayerKeys. helpLinesOf walks the first table
 * in both views, then either rewords its last line and stops, or appends the second table. lineOf
 * words each entry and converts it from UTF-8 to UTF-16.
 */
#include "shell/frame/help_lines.h"

#include <array>

#include "shell/texts/interface_texts.h"
#include "shell/texts/utf16_from_utf8.h"

namespace {

// The keys a line names, or none.
using KeysOfLine = const BoundKeys* (*)(const PlayerKeys&);

// A null keys marks a text that is used as it stands; lineOf fills the "keys" placeholder only for
// the others.
struct Placement {
    Text text;
    float x;
    float y;
    KeysOfLine keys = nullptr;
};

// Makes a plain function for each member named, so that a constexpr table can hold its address:
// keysOf<&PlayerKeys::left> returns the address of keys.left. The pointer is good only as long as
// that PlayerKeys lives.
template <BoundKeys PlayerKeys::*action>
const BoundKeys* keysOf(const PlayerKeys& keys) {
    return &(keys.*action);
}

// HelpContact has to stay last, since helpLinesOf rewords lines.back() in the classic view. One
// entry more than kFirstHelpLineCount does not compile, but one fewer does, and leaves a zeroed
// Placement that becomes a line at 0, 0.
constexpr std::array<Placement, kFirstHelpLineCount> kFirstLines = {{
    {Text::HelpTitle, -0.8f, 3.0f},
    {Text::HelpControls, -1.2f, 2.6f},
    {Text::HelpEscape, -0.8f, 2.4f},
    {Text::HelpEnter, -0.8f, 2.2f},
    {Text::HelpUp, -0.8f, 2.0f, keysOf<&PlayerKeys::turn>},
    {Text::HelpLeft, -0.8f, 1.8f, keysOf<&PlayerKeys::left>},
    {Text::HelpRight, -0.8f, 1.6f, keysOf<&PlayerKeys::right>},
    {Text::HelpDown, -0.8f, 1.4f, keysOf<&PlayerKeys::down>},
    {Text::HelpSpace, -0.8f, 1.2f, keysOf<&PlayerKeys::drop>},
    {Text::HelpSound, -0.8f, 1.0f, keysOf<&PlayerKeys::sound>},
    {Text::HelpSoundNotice, -0.8f, 0.8f},
    {Text::HelpAbout, -1.2f, 0.4f},
    {Text::HelpLevels, -2.5f, 0.2f},
    {Text::HelpLevelRows, -2.5f, 0.0f},
    {Text::HelpClassic, -1.5f, -0.2f},
    {Text::HelpChallenge, -1.5f, -0.4f},
    {Text::HelpAuthor, -1.4f, -3.0f},
    {Text::HelpContact, -1.2f, -3.4f},
}};

// Left of the showcase piece the other keys, right of it the gamepad's,
// each under a heading, between the rules and the credit.
constexpr float kLeftHeading = -5.3f;
// Lines are indented by 0.3 from their heading in both columns: -5.3 to -5.0 here, 1.1 to 1.4 on
// the right.
constexpr float kLeftLines = -5.0f;
constexpr float kRightHeading = 1.1f;
constexpr float kRightLines = 1.4f;

// Both columns run from -0.8 down to -1.8 in steps of 0.2, which keeps them between HelpChallenge
// at -0.4 and HelpAuthor at -3.0.
constexpr std::array kAddedLines = {
    Placement{Text::HelpMoreKeys, kLeftHeading, -0.8f},
    Placement{Text::HelpPause, kLeftLines, -1.0f, keysOf<&PlayerKeys::pause>},
    Placement{Text::HelpPanel, kLeftLines, -1.2f, keysOf<&PlayerKeys::panel>},
    Placement{Text::HelpFullscreen, kLeftLines, -1.4f},
    Placement{Text::HelpRecords, kLeftLines, -1.6f},
    Placement{Text::HelpSettings, kLeftLines, -1.8f},
    Placement{Text::HelpGamepad, kRightHeading, -0.8f},
    Placement{Text::HelpPadDirections, kRightLines, -1.0f},
    Placement{Text::HelpPadA, kRightLines, -1.2f},
    Placement{Text::HelpPadB, kRightLines, -1.4f},
    Placement{Text::HelpPadY, kRightLines, -1.6f},
    Placement{Text::HelpPadStartAndBack, kRightLines, -1.8f},
};

HelpLine lineOf(Language language, const Placement& place, const PlayerKeys& keys) {
    const std::string text =
        place.keys == nullptr
            ? std::string(textIn(language, place.text))
            : filledTextIn(language, place.text, {{"keys", keysIn(language, *place.keys(keys))}});
    return {utf16FromUtf8(text), place.x, place.y};
}

}  // namespace

HelpLines helpLinesOf(Language language, const PlayerKeys& keys, bool classicView) {
    HelpLines lines;
    for (const Placement& place : kFirstLines) {
        lines.push_back(lineOf(language, place, keys));
    }
    if (classicView) {
        // Only the text changes; the line keeps its place at -1.2, -3.4.
        lines.back().text = utf16FromUtf8(textIn(language, Text::HelpContactClassic));
        return lines;
    }
    for (const Placement& place : kAddedLines) {
        lines.push_back(lineOf(language, place, keys));
    }
    return lines;
}
