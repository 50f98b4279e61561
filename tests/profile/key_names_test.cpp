/*
 * Checks the table of key names in both directions, from name to code and from code to name. One
 * test walks the whole table for consistency, and the others compare chosen entries, unknown names
 * and unknown codes with fixed values.
 */
#include "shell/profile/key_names.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

namespace {

std::string lowerCase(std::string_view name) {
    std::string lower(name);
    for (char& c : lower) {
        // tolower is undefined for negative values other than EOF, which a plain char can hold,
        // hence the cast to unsigned char.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

TEST(KeyNames, EachNameIsFoundWhateverItsCaseAndNoNameIsThereTwice) {
    std::set<std::string> seen;
    for (const KeyName& key : keyNames()) {
        // insert reports false for a name already in the set, so names that differ only in case
        // count as duplicates.
        EXPECT_TRUE(seen.insert(lowerCase(key.name)).second) << key.name;
        EXPECT_EQ(virtualKeyNamed(lowerCase(key.name)), key.virtualKey) << key.name;
        EXPECT_EQ(virtualKeyNamed(key.name), key.virtualKey) << key.name;
        // The round trip starts from the code and compares codes, so it also holds where several
        // names share one code.
        EXPECT_EQ(virtualKeyNamed(nameOfVirtualKey(key.virtualKey)), key.virtualKey) << key.name;
    }
}

TEST(KeyNames, TheKeysAGameBindsAreThereWithTheirWindowsCodes) {
    const KeyName expected[] = {
        {"Left", 37},  {"Right", 39},      {"Up", 38},        {"Down", 40},
        {"Space", 32}, {"Return", 13},     {"Tab", 9},        {"Pause", 19},
        {"A", 65},     {"z", 90},          {"0", 48},         {"9", 57},
        {"F1", 112},   {"F12", 123},       {"Keypad 4", 100}, {"keypad +", 107},
        {",", 188},    {"Left Shift", 16}, {"Escape", 27},    {"M", 77},
        {"[", 219},    {"Right Ctrl", 17}, {"'", 222},        {"Backspace", 8},
    };
    for (const KeyName& key : expected) {
        EXPECT_EQ(virtualKeyNamed(key.name), key.virtualKey) << key.name;
    }
}

TEST(KeyNames, UnknownNamesAndCodesHaveNoKey) {
    // Names must match whole: "Left " fails for its trailing space and "Keypad" for being only a
    // beginning.
    for (const char* name : {"", "Foo", "Left ", "F13", "Keypad", "LeftShift", "AA", "\xc3\xa9"}) {
        EXPECT_EQ(virtualKeyNamed(name), std::nullopt) << name;
    }
    EXPECT_EQ(nameOfVirtualKey(0), "");
    EXPECT_EQ(nameOfVirtualKey(300), "");
    EXPECT_EQ(nameOfVirtualKey(16), "Left Shift");
    EXPECT_EQ(nameOfVirtualKey(13), "Return");
}

}  // namespace
