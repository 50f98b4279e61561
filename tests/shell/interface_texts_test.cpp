// Both languages say everything: each table gives every key exactly one
// whole text, with the same placeholders in both, and the English help
// screen keeps the Chinese one's lines.
#include "shell/texts/interface_texts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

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
    EXPECT_EQ(textIn(Language::Chinese, Text::SoundOffNotice), "声音关闭[M]键切换");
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
    const HelpLines chinese = helpLinesIn(Language::Chinese);
    const HelpLines english = helpLinesIn(Language::English);
    for (std::size_t line = 0; line < kHelpLineCount; ++line) {
        EXPECT_EQ(english[line].x, chinese[line].x) << line;
        EXPECT_EQ(english[line].y, chinese[line].y) << line;
        EXPECT_FALSE(english[line].text.empty()) << line;
    }
    EXPECT_EQ(chinese[1].text, u"操作说明:");
    EXPECT_EQ(english[1].text, u"Controls:");
}

}  // namespace
