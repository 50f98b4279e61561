#include "shell/profile/key_bindings.h"

namespace {

bool isCode(int key, std::size_t count) {
    return key >= 0 && static_cast<std::size_t>(key) < count;
}

}  // namespace

KeyBindings::KeyBindings(const Settings& settings) {
    for (std::size_t code = 0; code < kCodeCount; ++code) {
        gameKeys_[code] = static_cast<int>(code);
    }
    for (const std::vector<int>& keys : defaultSettings().bindings) {
        for (const int key : keys) {
            gameKeys_[static_cast<std::size_t>(key)] = kNoKey;
        }
    }
    for (std::size_t i = 0; i < kActionCount; ++i) {
        for (const int key : settings.bindings[i]) {
            if (isCode(key, kCodeCount) && !isFixedKey(key)) {
                gameKeys_[static_cast<std::size_t>(key)] = ::gameKeyOf(static_cast<Action>(i));
            }
        }
    }
}

std::optional<int> KeyBindings::gameKeyOf(int physicalKey) const {
    if (!isCode(physicalKey, kCodeCount)) {
        return physicalKey;
    }
    const int gameKey = gameKeys_[static_cast<std::size_t>(physicalKey)];
    if (gameKey == kNoKey) {
        return std::nullopt;
    }
    return gameKey;
}
