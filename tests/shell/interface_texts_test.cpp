// Both languages say everything: each table gives every key exactly one
// whole text, with the same placeholders in both, and the English help
// screen keeps the Chinese one's lines.
#include "shell/texts/interface_texts.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "game/level_thresholds.h"
#include "shell/frame/help_lines.h"

namespace {

void expectEveryKeyOnce(const TextEntries& entries, const char* language) {
    std::vector<int> seen(kTextCount, 0);
    for (const TextEntry& entry : entries) {
        ASSERT_LT(static_cast<std::size_t>(entry.key), kTextCount) << language;
        ++seen[static_cast<std::size_t>(entry.key)];
        EXPECT_FALSE(entry.text.empty()) << language << ", key " << static_cast<int>(entry.key);
    }
    for (std::size_t key = 0; key < kTextCount; ++key) {
        EXPECT_EQ(seen[key], 1) << language << ", key " << key;
    }
}

TEST(InterfaceTexts, EveryKeyHasOneTextInEachLanguage) {
    expectEveryKeyOnce(kChineseTexts, "Chinese");
    expectEveryKeyOnce(kEnglishTexts, "English");
}

TEST(InterfaceTexts, EachLanguageHasItsOwnWords) {
    EXPECT_EQ(textIn(Language::Chinese, Text::CaptionWarning), "\"Blokrin\" 警告!");
    EXPECT_EQ(textIn(Language::English, Text::CaptionWarning), "\"Blokrin\" Warning!");
    EXPECT_EQ(textIn(Language::Chinese, Text::CardTitle), "游戏结束");
    EXPECT_EQ(textIn(Language::English, Text::CardTitle), "Game over");
    int shared = 0;
    for (std::size_t key = 0; key < kTextCount; ++key) {
        shared += textIn(Language::Chinese, static_cast<Text>(key)) ==
                          textIn(Language::English, static_cast<Text>(key))
                      ? 1
                      : 0;
    }
    // Only the title is the same in both.
    EXPECT_EQ(shared, 1);
}

std::multiset<std::string> placeholdersOf(std::string_view text) {
    std::multiset<std::string> names;
    for (std::size_t open = text.find('{'); open != std::string_view::npos;
         open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        EXPECT_NE(close, std::string_view::npos) << text;
        names.emplace(text.substr(open + 1, close - open - 1));
    }
    return names;
}

// A translation carries every value of the message, as often as the other.
TEST(InterfaceTexts, BothLanguagesHaveTheSamePlaceholders) {
    for (std::size_t key = 0; key < kTextCount; ++key) {
        EXPECT_EQ(placeholdersOf(textIn(Language::Chinese, static_cast<Text>(key))),
                  placeholdersOf(textIn(Language::English, static_cast<Text>(key))))
            << "key " << key;
    }
}

// Spaces at either end would be there for code that glues texts together;
// the texts are whole messages.
TEST(InterfaceTexts, NoTextStartsOrEndsWithASpace) {
    for (const Language language : {Language::Chinese, Language::English}) {
        for (std::size_t key = 0; key < kTextCount; ++key) {
            const std::string_view text = textIn(language, static_cast<Text>(key));
            EXPECT_FALSE(text.starts_with(' ') || text.ends_with(' '))
                << "'" << text << "', key " << key;
        }
    }
}

TEST(HelpScreen, KeepsItsPlacesInEveryLanguage) {
    for (const bool classicView : {true, false}) {
        SCOPED_TRACE(classicView ? "the classic view" : "with the added lines");
        const HelpLines chinese = helpLinesOf(Language::Chinese, PlayerKeys{}, classicView);
        const HelpLines english = helpLinesOf(Language::English, PlayerKeys{}, classicView);
        ASSERT_EQ(english.size(), chinese.size());
        EXPECT_EQ(chinese.size() == kFirstHelpLineCount, classicView);
        for (std::size_t line = 0; line < chinese.size(); ++line) {
            EXPECT_EQ(english[line].x, chinese[line].x) << line;
            EXPECT_EQ(english[line].y, chinese[line].y) << line;
            EXPECT_FALSE(english[line].text.empty()) << line;
        }
        EXPECT_EQ(chinese[1].text, u"操作说明:");
        EXPECT_EQ(english[1].text, u"Controls:");
    }
}

// The numbers written in a text, in order.
std::vector<std::uint32_t> numbersIn(std::string_view text) {
    std::vector<std::uint32_t> numbers;
    bool inNumber = false;
    for (const char character : text) {
        const bool digit = std::isdigit(static_cast<unsigned char>(character)) != 0;
        if (digit && !inNumber) {
            numbers.push_back(0);
        }
        if (digit) {
            numbers.back() = numbers.back() * 10 + static_cast<std::uint32_t>(character - '0');
        }
        inNumber = digit;
    }
    return numbers;
}

// The numbers a help line names: the number of levels, then each level with
// the rows that reach it, from the game's own table; no other number but
// the release date.
std::vector<std::uint32_t> gameNumbersOf(Text line) {
    if (line == Text::HelpLevels) {
        return {static_cast<std::uint32_t>(kLevelThresholds.back().level)};
    }
    if (line != Text::HelpLevelRows) {
        return {};
    }
    std::vector<std::uint32_t> numbers;
    for (const LevelThreshold& threshold : kLevelThresholds) {
        numbers.push_back(static_cast<std::uint32_t>(threshold.level));
        numbers.push_back(threshold.lines);
    }
    return numbers;
}

TEST(HelpScreen, NamesTheLevelsAndThresholdsTheGameUses) {
    for (const Language language : {Language::Chinese, Language::English}) {
        for (int key = static_cast<int>(Text::HelpTitle);
             key <= static_cast<int>(Text::HelpContact); ++key) {
            const auto line = static_cast<Text>(key);
            if (line != Text::HelpAuthor) {
                EXPECT_EQ(numbersIn(textIn(language, line)), gameNumbersOf(line))
                    << textIn(language, line);
            }
        }
    }
}

}  // namespace
