// The keys that cannot be bound are listed alike wherever they are named:
// the settings file that --print-settings prints, the README and the
// manual; and the list is the keys the code holds fixed.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "shell/profile/key_names.h"
#include "shell/profile/settings.h"
#include "shell/profile/settings_file.h"

namespace {

// The text with each run of spaces, line ends and "# " comment marks made
// one space, as a sentence wrapped over lines reads.
std::string asOneLine(const std::string& text) {
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool blank =
            text[i] == ' ' || text[i] == '\n' || (text[i] == '#' && i > 0 && text[i - 1] == '\n');
        if (!blank) {
            line += text[i];
        } else if (!line.empty() && line.back() != ' ') {
            line += ' ';
        }
    }
    return line;
}

std::string sourceFile(const char* relativePath) {
    std::ifstream in(std::string(CALVEX_SOURCE_DIR) + "/" + relativePath, std::ios::binary);
    EXPECT_TRUE(in) << relativePath;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The key codes that the list names, "A, B and C".
std::set<int> keysNamedIn(std::string_view list) {
    std::set<int> keys;
    while (!list.empty()) {
        const std::size_t end = std::min(list.find(", "), list.find(" and "));
        std::string_view name = list.substr(0, end);
        if (name == "Enter") {
            name = "Return";
        }
        const std::optional<int> key = virtualKeyNamed(name);
        EXPECT_TRUE(key.has_value()) << name;
        keys.insert(key.value_or(-1));
        list.remove_prefix(end == std::string_view::npos ? list.size()
                                                         : end + (list[end] == ',' ? 2 : 5));
    }
    return keys;
}

TEST(FixedKeys, TheListNamesTheKeysThatCannotBeBound) {
    std::set<int> fixed;
    for (int key = 0; key < 256; ++key) {
        if (isFixedKey(key)) {
            fixed.insert(key);
        }
    }
    EXPECT_EQ(keysNamedIn(kFixedKeysText), fixed);
}

TEST(FixedKeys, EveryTextNamesTheSameList) {
    const std::string sentence = std::string(kFixedKeysText) + " cannot";
    EXPECT_NE(asOneLine(formatSettings(defaultSettings())).find(sentence), std::string::npos);
    EXPECT_NE(asOneLine(sourceFile("README.md")).find(sentence), std::string::npos);
    EXPECT_NE(asOneLine(sourceFile("packaging/linux/calvex.6")).find(sentence), std::string::npos);
}

}  // namespace
