/*
 * Checks the about box's caption and the shape of its text, line by line.
 */
#include "assetlib/about/about_text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(AboutText, CaptionAndThreeLines) {
    EXPECT_STREQ(kAboutCaption, "\xe8\xaf\xb4\xe6\x98\x8e");
    const std::string text = kAboutText;
    ASSERT_FALSE(text.empty());
    // std::getline swallows a final newline, so the count of three lines below would not notice
    // one.
    EXPECT_NE(text.back(), '\n');
    const std::vector<std::string> lines = linesOf(text);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("  "), std::string::npos);
    // rfind from position 0 tests for a prefix; the prefix has 7 characters, so a longer line
    // carries something after it.
    EXPECT_EQ(lines[1].rfind("E-mail:", 0), 0u);
    EXPECT_GT(lines[1].size(), 7u);
    EXPECT_EQ(lines[2], "File name:Tessork.dll 1.0.1");
}

}  // namespace
