// The player's keys as the screens name them: the keys bound to each action
// that the help lines and the notices speak of, and how each language names
// them ("上方向键/[W]键", "Up arrow or W"). The shell fills them from the
// settings; until then they are the game's own keys.
#pragma once

#include <string>
#include <vector>

#include "game/virtual_keys.h"
#include "shell/texts/language.h"

struct BoundKey {
    int virtualKey = 0;
    // The key's name as the settings file spells it, such as "Keypad 4".
    std::string name;

    bool operator==(const BoundKey&) const = default;
};

using BoundKeys = std::vector<BoundKey>;

struct PlayerKeys {
    BoundKeys left{{vk::Left, "Left"}};
    BoundKeys right{{vk::Right, "Right"}};
    BoundKeys turn{{vk::Up, "Up"}};
    BoundKeys down{{vk::Down, "Down"}};
    BoundKeys drop{{vk::Space, "Space"}};
    BoundKeys sound{{vk::KeyM, "M"}};
    BoundKeys pause{{vk::letter('P'), "P"}, {vk::Pause, "Pause"}};
    BoundKeys panel{{vk::Tab, "Tab"}};

    bool operator==(const PlayerKeys&) const = default;
};

// The keys as alternatives, in their order; the language's words for an
// action without a key.
std::string keysIn(Language language, const BoundKeys& keys);

// The first of the keys alone, as a notice names the key that acts.
std::string firstKeyIn(Language language, const BoundKeys& keys);
