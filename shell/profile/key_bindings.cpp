/*
 * Translates physical keys to game keys through a table built once from the settings. press
 * records what a key went down as, and release answers with that record and clears it, so both
 * name the same game key even if a menu opens or closes in between. Codes outside the table pass
 * through unchanged.
 */
#include "shell/profile/key_bindings.h"

#include "game/virtual_keys.h"

namespace {

bool isCode(int key, std::size_t count) {
    return key >= 0 && static_cast<std::size_t>(key) < count;
}

bool isMenuArrow(int physicalKey) {
    return physicalKey == vk::Up || physicalKey == vk::Down;
}

std::optional<int> keyOrNone(int gameKey, int noKey) {
    if (gameKey == noKey) {
        return std::nullopt;
    }
    return gameKey;
}

}  // namespace

KeyBindings::KeyBindings(const Settings& settings) {
    pressedAs_.fill(kNotHeld);
    for (std::size_t code = 0; code < kCodeCount; ++code) {
        gameKeys_[code] = static_cast<int>(code);
    }
    // Clears the default keys before the settings are applied; otherwise a key the player has
    // unbound would still act as itself.
    for (const std::vector<int>& keys : defaultSettings().bindings) {
        for (const int key : keys) {
            gameKeys_[static_cast<std::size_t>(key)] = kNoKey;
        }
    }
    for (std::size_t i = 0; i < kActionCount; ++i) {
        for (const int key : settings.bindings[i]) {
            if (isCode(key, kCodeCount) && !isFixedKey(key)) {
                // A key listed under two actions goes to the later one.
                gameKeys_[static_cast<std::size_t>(key)] = ::gameKeyOf(static_cast<Action>(i));
            }
        }
    }
}

std::optional<int> KeyBindings::gameKeyOf(int physicalKey) const {
    if (!isCode(physicalKey, kCodeCount)) {
        return physicalKey;
    }
    return keyOrNone(gameKeys_[static_cast<std::size_t>(physicalKey)], kNoKey);
}

std::optional<int> KeyBindings::press(int physicalKey, bool inMenu) {
    if (!isCode(physicalKey, kCodeCount)) {
        return physicalKey;
    }
    int& pressedAs = pressedAs_[static_cast<std::size_t>(physicalKey)];
    // Auto-repeats keep the first answer. A key without a game key is recorded too, so kNoKey and
    // kNotHeld must differ.
    if (pressedAs == kNotHeld) {
        pressedAs = inMenu && isMenuArrow(physicalKey)
                        ? physicalKey
                        : gameKeys_[static_cast<std::size_t>(physicalKey)];
    }
    return keyOrNone(pressedAs, kNoKey);
}

std::optional<int> KeyBindings::release(int physicalKey) {
    if (!isCode(physicalKey, kCodeCount)) {
        return physicalKey;
    }
    int& pressedAs = pressedAs_[static_cast<std::size_t>(physicalKey)];
    // A release with no recorded press falls back to the table.
    const int gameKey =
        pressedAs == kNotHeld ? gameKeys_[static_cast<std::size_t>(physicalKey)] : pressedAs;
    pressedAs = kNotHeld;
    return keyOrNone(gameKey, kNoKey);
}
