// Which language the game speaks: --lang over the settings file over the
// system, the locale's variables in POSIX order, and Windows' language
// identifiers.
#include "shell/program/language_choice.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using Variables = std::map<std::string, std::string>;

// Runs the two locale steps on a map in place of the process environment, so a case sees only the
// variables it lists. decidingLocale picks the value that counts and languageOfLocale turns it
// into a language.
Language ofVariables(const Variables& variables) {
    return languageOfLocale(decidingLocale([&variables](const char* name) -> const char* {
        const auto found = variables.find(name);
        // A missing name gives null, as getenv does, while a variable set to "" gives an empty
        // string, so the cases can tell the two apart. The pointer is into the map's own string
        // and holds only while the map is alive and unchanged.
        return found == variables.end() ? nullptr : found->second.c_str();
    }));
}

// No variable at all, C and POSIX expect Chinese, while a named language other than Chinese
// expects English, German included. Where several variables are set they disagree, so the result
// shows which one won: with LC_ALL zh_CN and LANGUAGE en_GB:zh_CN, English can only come from
// LANGUAGE.
TEST(LanguageChoice, TheLocaleVariablesDecideInTheirOrder) {
    const struct {
        const char* name;
        Variables variables;
        Language expected;
    } cases[] = {
        {"nothing set", {}, Language::Chinese},
        {"C", {{"LANG", "C"}}, Language::Chinese},
        {"C.UTF-8", {{"LANG", "C.UTF-8"}}, Language::Chinese},
        {"POSIX", {{"LC_ALL", "POSIX"}}, Language::Chinese},
        {"Chinese", {{"LANG", "zh_CN.UTF-8"}}, Language::Chinese},
        {"Taiwanese Chinese", {{"LANG", "zh_TW.Big5"}}, Language::Chinese},
        {"English", {{"LANG", "en_US.UTF-8"}}, Language::English},
        {"German", {{"LANG", "de_DE@euro"}}, Language::English},
        {"LC_MESSAGES over LANG",
         {{"LANG", "zh_CN.UTF-8"}, {"LC_MESSAGES", "fr_FR"}},
         Language::English},
        {"LC_ALL over LC_MESSAGES",
         {{"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "zh_CN"}},
         Language::Chinese},
        {"LANGUAGE over LC_ALL",
         {{"LC_ALL", "zh_CN"}, {"LANGUAGE", "en_GB:zh_CN"}},
         Language::English},
        {"only LANGUAGE's first entry",
         {{"LANGUAGE", "zh_CN:en"}, {"LANG", "en_US"}},
         Language::Chinese},
        {"an empty variable is no variable",
         {{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "en_US"}},
         Language::English},
        {"LANGUAGE with an empty first entry",
         {{"LANGUAGE", ":zh"}, {"LANG", "en_US"}},
         Language::English},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ofVariables(c.variables), c.expected) << c.name;
    }
}

// The primary language is the low ten bits of an identifier and the region the bits above: 0x0C04
// is region 3 of language 0x04, and 0x0409 is region 1 of language 0x09. The four Chinese rows
// share 0x04 and differ only in region.
TEST(LanguageChoice, WindowsLanguageIdentifiersDecideByTheirPrimaryLanguage) {
    const struct {
        std::uint16_t id;
        Language expected;
    } cases[] = {
        {0x0804, Language::Chinese},  // Chinese, PRC
        {0x0404, Language::Chinese},  // Chinese, Taiwan
        {0x0C04, Language::Chinese},  // Chinese, Hong Kong SAR
        {0x1004, Language::Chinese},  // Chinese, Singapore
        {0x0409, Language::English},  // English, United States
        {0x0809, Language::English},  // English, United Kingdom
        {0x0411, Language::English},  // Japanese
        {0x0407, Language::English},  // German
    };
    for (const auto& c : cases) {
        // Hexadecimal makes a failing identifier read as in the table, 804 and not 2052.
        EXPECT_EQ(languageOfLanguageId(c.id), c.expected) << std::hex << c.id;
    }
}

// A null option and an empty setting each pass the choice on. Every step is tried with both
// languages against a differing next source, so a fixed answer would fail.
TEST(LanguageChoice, TheOptionThenTheSettingThenTheSystemDecide) {
    EXPECT_EQ(chooseLanguage(Language::English, "zh", Language::Chinese), Language::English);
    EXPECT_EQ(chooseLanguage(Language::Chinese, "en", Language::English), Language::Chinese);
    EXPECT_EQ(chooseLanguage(std::nullopt, "en", Language::Chinese), Language::English);
    EXPECT_EQ(chooseLanguage(std::nullopt, "zh", Language::English), Language::Chinese);
    EXPECT_EQ(chooseLanguage(std::nullopt, "", Language::English), Language::English);
    EXPECT_EQ(chooseLanguage(std::nullopt, "", Language::Chinese), Language::Chinese);
}

TEST(LanguageChoice, CodesAreZhAndEnInEitherCase) {
    for (const char* chinese : {"zh", "ZH", "Zh", "zH"}) {
        EXPECT_EQ(languageOfCode(chinese), Language::Chinese) << chinese;
    }
    for (const char* english : {"en", "EN", "En", "eN"}) {
        EXPECT_EQ(languageOfCode(english), Language::English) << english;
    }
    // Only a whole code counts: no prefix, locale name or leading space, and the result is then
    // empty, not a default language.
    for (const char* other : {"", "z", "zhh", "en_US", "fr", "chinese", " en"}) {
        EXPECT_EQ(languageOfCode(other), std::nullopt) << other;
    }
    EXPECT_EQ(codeOf(Language::English), "en");
    EXPECT_EQ(codeOf(Language::Chinese), "zh");
}

}  // namespace
