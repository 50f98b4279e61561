/*
 * Words an action's bound keys for the texts that name them. keyIn words a single key; keysIn
 * joins the whole list, while firstKeyIn takes its front alone. Both give Text::KeyNone for an
 * empty list.
 */
#include "shell/frame/player_keys.h"

#include "shell/texts/interface_texts.h"

namespace {

// The arrows and Space have words of their own; any other key is named.
std::string keyIn(Language language, const BoundKey& key) {
    switch (key.virtualKey) {
        case vk::Up:
            return std::string(textIn(language, Text::KeyUpArrow));
        case vk::Left:
            return std::string(textIn(language, Text::KeyLeftArrow));
        case vk::Right:
            return std::string(textIn(language, Text::KeyRightArrow));
        case vk::Down:
            return std::string(textIn(language, Text::KeyDownArrow));
        case vk::Space:
            return std::string(textIn(language, Text::KeySpace));
        default:
            return filledTextIn(language, Text::KeyNamed, {{"name", key.name}});
    }
}

}  // namespace

std::string keysIn(Language language, const BoundKeys& keys) {
    if (keys.empty()) {
        return std::string(textIn(language, Text::KeyNone));
    }
    std::string named = keyIn(language, keys.front());
    // Each pass puts the phrase so far and the next key into the language's own template: of three
    // keys, the first two are joined, then that phrase with the third. A single key skips the
    // loop.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        named = filledTextIn(language, Text::KeyAlternative,
                             {{"keys", named}, {"key", keyIn(language, keys[i])}});
    }
    return named;
}

std::string firstKeyIn(Language language, const BoundKeys& keys) {
    // The test comes first because front() on an empty list is undefined.
    return keys.empty() ? std::string(textIn(language, Text::KeyNone))
                        : keyIn(language, keys.front());
}
