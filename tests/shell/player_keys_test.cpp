// The player's keys as the help screen and the notices name them: the
// game's own keys until the settings say otherwise, each language's words
// for the arrows and Space, and the help lines that name the keys the
// settings bound.
#include "shell/frame/player_keys.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/frame/help_lines.h"
#include "shell/profile/settings_file.h"
#include "shell/program/player_settings.h"

namespace {

TEST(PlayerKeys, AreTheKeysOfTheDefaultSettingsUntilTheSettingsAreRead) {
    EXPECT_EQ(playerKeysOf(defaultSettings()), PlayerKeys{});
}

TEST(PlayerKeys, AreNamedInEachLanguage) {
    const struct {
        const char* name;
        BoundKeys keys;
        std::string chinese;
        std::string english;
    } cases[] = {
        {"an arrow", {{vk::Up, "Up"}}, "上方向键", "Up arrow"},
        {"Space", {{vk::Space, "Space"}}, "空格键", "Space"},
        {"a letter", {{'M', "M"}}, "[M]键", "M"},
        {"a key of two words", {{100, "Keypad 4"}}, "[Keypad 4]键", "Keypad 4"},
        {"three keys",
         {{vk::Left, "Left"}, {'A', "A"}, {100, "Keypad 4"}},
         "左方向键/[A]键/[Keypad 4]键",
         "Left arrow or A or Keypad 4"},
        {"none", {}, "(无按键)", "(no key)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(keysIn(Language::Chinese, c.keys), c.chinese) << c.name;
        EXPECT_EQ(keysIn(Language::English, c.keys), c.english) << c.name;
    }
    EXPECT_EQ(firstKeyIn(Language::Chinese, {{'P', "P"}, {19, "Pause"}}), "[P]键");
    EXPECT_EQ(firstKeyIn(Language::English, {}), "(no key)");
}

// The lines of the keys the settings moved name the new keys; the others,
// and the whole screen with the game's own keys, read as they always did.
TEST(HelpLines, NameTheKeysTheSettingsBound) {
    const Settings rebound =
        parseSettings("[keys]\ndrop = S\nsound = Space\npause = K, Pause\n", "calvex.conf")
            .settings;
    const struct {
        std::size_t line;
        Language language;
        std::u16string ownKeys;
        std::u16string rebound;
    } cases[] = {
        {4, Language::Chinese, u"上方向键--改变形状", u"上方向键--改变形状"},
        {8, Language::Chinese, u"空格键--直接到底", u"[S]键--直接到底"},
        {9, Language::Chinese, u"[M]键--声效开关切换", u"空格键--声效开关切换"},
        {8, Language::English, u"Space: drop to the bottom", u"S: drop to the bottom"},
        {9, Language::English, u"M: sound effects on and off", u"Space: sound effects on and off"},
        {kFirstHelpLineCount + 1, Language::English, u"P or Pause: pause and go on",
         u"K or Pause: pause and go on"},
        {kFirstHelpLineCount + 2, Language::Chinese, u"[Tab]键--统计面板显示开关",
         u"[Tab]键--统计面板显示开关"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(helpLinesOf(c.language, playerKeysOf(defaultSettings()), false)[c.line].text,
                  c.ownKeys)
            << c.line;
        EXPECT_EQ(helpLinesOf(c.language, playerKeysOf(rebound), false)[c.line].text, c.rebound)
            << c.line;
    }
}

}  // namespace
