#include "shell/frame/help_lines.h"

#include "shell/texts/interface_texts.h"
#include "shell/texts/utf16_from_utf8.h"

namespace {

struct Placement {
    Text text;
    float x;
    float y;
};

constexpr std::array<Placement, kHelpLineCount> kPlacements = {{
    {Text::HelpTitle, -0.8f, 3.0f},
    {Text::HelpControls, -1.2f, 2.6f},
    {Text::HelpEscape, -0.8f, 2.4f},
    {Text::HelpEnter, -0.8f, 2.2f},
    {Text::HelpUp, -0.8f, 2.0f},
    {Text::HelpLeft, -0.8f, 1.8f},
    {Text::HelpRight, -0.8f, 1.6f},
    {Text::HelpDown, -0.8f, 1.4f},
    {Text::HelpSpace, -0.8f, 1.2f},
    {Text::HelpSound, -0.8f, 1.0f},
    {Text::HelpSoundNotice, -0.8f, 0.8f},
    {Text::HelpAbout, -1.2f, 0.4f},
    {Text::HelpLevels, -2.5f, 0.2f},
    {Text::HelpLevelRows, -2.5f, 0.0f},
    {Text::HelpClassic, -1.5f, -0.2f},
    {Text::HelpChallenge, -1.5f, -0.4f},
    {Text::HelpAuthor, -1.4f, -3.0f},
    {Text::HelpContact, -1.2f, -3.4f},
}};

}  // namespace

HelpLines helpLinesIn(Language language) {
    HelpLines lines;
    for (std::size_t i = 0; i < kHelpLineCount; ++i) {
        const Placement& place = kPlacements[i];
        lines[i] = {utf16FromUtf8(textIn(language, place.text)), place.x, place.y};
    }
    return lines;
}

const HelpLines& helpLines() {
    static const HelpLines chinese = helpLinesIn(Language::Chinese);
    static const HelpLines english = helpLinesIn(Language::English);
    return interfaceLanguage() == Language::English ? english : chinese;
}
