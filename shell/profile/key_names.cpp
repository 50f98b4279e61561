/*
 * Turns key names into virtual-key codes and back by searching one constant table from its top.
 * Both searches stop at the first match, so the order of the entries decides which name a shared
 * code gets, and a miss gives an empty result instead of an error.
 */
#include "shell/profile/key_names.h"

#include "shell/profile/ascii_text.h"

namespace {

// Where names share a code, the preferred one must stand first: with Return above Keypad Enter,
// code 13 is named Return, and swapping the two would change that name without changing the code
// either one gives.
constexpr KeyName kKeyNames[] = {
    // Editing and navigation
    {"Backspace", 8},
    {"Tab", 9},
    {"Return", 13},
    {"Keypad Enter", 13},
    {"Left Shift", 16},
    {"Right Shift", 16},
    {"Left Ctrl", 17},
    {"Right Ctrl", 17},
    {"Pause", 19},
    {"Escape", 27},
    {"Space", 32},
    {"PageUp", 33},
    {"PageDown", 34},
    {"End", 35},
    {"Home", 36},
    {"Left", 37},
    {"Up", 38},
    {"Right", 39},
    {"Down", 40},
    {"Insert", 45},
    {"Delete", 46},
    // Digits and letters carry their ASCII code
    {"0", '0'},
    {"1", '1'},
    {"2", '2'},
    {"3", '3'},
    {"4", '4'},
    {"5", '5'},
    {"6", '6'},
    {"7", '7'},
    {"8", '8'},
    {"9", '9'},
    {"A", 'A'},
    {"B", 'B'},
    {"C", 'C'},
    {"D", 'D'},
    {"E", 'E'},
    {"F", 'F'},
    {"G", 'G'},
    {"H", 'H'},
    {"I", 'I'},
    {"J", 'J'},
    {"K", 'K'},
    {"L", 'L'},
    {"M", 'M'},
    {"N", 'N'},
    {"O", 'O'},
    {"P", 'P'},
    {"Q", 'Q'},
    {"R", 'R'},
    {"S", 'S'},
    {"T", 'T'},
    {"U", 'U'},
    {"V", 'V'},
    {"W", 'W'},
    {"X", 'X'},
    {"Y", 'Y'},
    {"Z", 'Z'},
    // The keypad with Num Lock on
    {"Keypad 0", 96},
    {"Keypad 1", 97},
    {"Keypad 2", 98},
    {"Keypad 3", 99},
    {"Keypad 4", 100},
    {"Keypad 5", 101},
    {"Keypad 6", 102},
    {"Keypad 7", 103},
    {"Keypad 8", 104},
    {"Keypad 9", 105},
    {"Keypad *", 106},
    {"Keypad +", 107},
    {"Keypad -", 109},
    {"Keypad .", 110},
    {"Keypad /", 111},
    // Function keys
    {"F1", 112},
    {"F2", 113},
    {"F3", 114},
    {"F4", 115},
    {"F5", 116},
    {"F6", 117},
    {"F7", 118},
    {"F8", 119},
    {"F9", 120},
    {"F10", 121},
    {"F11", 122},
    {"F12", 123},
    // Punctuation, at its place on a US keyboard
    {";", 186},
    {"=", 187},
    {",", 188},
    {"-", 189},
    {".", 190},
    {"/", 191},
    {"`", 192},
    {"[", 219},
    {"\\", 220},
    {"]", 221},
    {"'", 222},
};

}  // namespace

// The span views the constant table itself, so it stays valid for the whole run.
std::span<const KeyName> keyNames() {
    return kKeyNames;
}

// Names that share a code do not survive a trip through it: "right shift" gives 16, and
// nameOfVirtualKey turns 16 into "Left Shift".
std::optional<int> virtualKeyNamed(std::string_view name) {
    for (const KeyName& key : kKeyNames) {
        if (equalIgnoringAsciiCase(key.name, name)) {
            return key.virtualKey;
        }
    }
    return std::nullopt;
}

std::string_view nameOfVirtualKey(int virtualKey) {
    for (const KeyName& key : kKeyNames) {
        if (key.virtualKey == virtualKey) {
            return key.name;
        }
    }
    return {};
}
