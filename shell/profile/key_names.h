// The names a player gives keys in the settings file, spelt as SDL spells
// them, with the virtual-key code each key delivers on every port: Windows
// sends these codes itself, and the SDL2 port maps SDL's keys onto them. The
// table needs no SDL, so the Windows build reads the same names.
#pragma once

#include <optional>
#include <span>
#include <string_view>

struct KeyName {
    std::string_view name;
    int virtualKey;
};

// Every key that can be named, in the order the settings file lists them.
// Several names may share a code where the system does not tell the keys
// apart (both Shift keys send one code, Return and Keypad Enter another);
// the first of them is the code's name.
std::span<const KeyName> keyNames();

// The code of the key with this name, compared without regard to the case
// of ASCII letters; none for a name that is not in the table.
std::optional<int> virtualKeyNamed(std::string_view name);

// The first name of the code in the table; empty for a code no key has.
std::string_view nameOfVirtualKey(int virtualKey);
