// Both languages say everything: each table gives every key exactly one
// text, and the English help screen keeps the Chinese one's lines.
#include "shell/texts/interface_texts.h"

#include <gtest/gtest.h>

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
    // The title and the panel's dash are the same in both.
    EXPECT_EQ(shared, 2);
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
