/*
 * Ties the actions to their names in the settings file and to the game's own keys through one
 * table in the order of Action, from which the defaults and the lookups both ways are read. An
 * entry moved without its enumerator would give an action another's name and key.
 */
#include "shell/profile/settings.h"

#include <algorithm>

#include "game/virtual_keys.h"
#include "shell/profile/ascii_text.h"

namespace {

constexpr int kSystemMenuKey = 121;     // F10
constexpr int kFullscreenKey = 122;     // F11
constexpr int kPhysicalPauseKey = 'P';  // a second pause key, within reach

struct ActionInfo {
    std::string_view name;
    int gameKey;
};

// Indexed by Action.
constexpr std::array<ActionInfo, kActionCount> kActions = {{
    {"left", vk::Left},
    {"right", vk::Right},
    {"turn", vk::Up},
    {"down", vk::Down},
    {"drop", vk::Space},
    {"sound", vk::KeyM},
    {"pause", vk::Pause},
    {"panel", vk::Tab},
}};

const ActionInfo& infoOf(Action action) {
    return kActions[static_cast<std::size_t>(action)];
}

}  // namespace

Settings defaultSettings() {
    Settings settings;
    for (std::size_t i = 0; i < kActionCount; ++i) {
        settings.bindings[i] = {kActions[i].gameKey};
    }
    // Overwrites the single key the loop has just set, which is why vk::Pause is listed again
    // beside P.
    settings.bindings[static_cast<std::size_t>(Action::Pause)] = {kPhysicalPauseKey, vk::Pause};
    return settings;
}

int gameKeyOf(Action action) {
    return infoOf(action).gameKey;
}

std::string_view nameOf(Action action) {
    return infoOf(action).name;
}

// Ignores ASCII case, so "LEFT" finds Left; a name that matches no entry gives nullopt.
std::optional<Action> actionNamed(std::string_view name) {
    for (std::size_t i = 0; i < kActionCount; ++i) {
        if (equalIgnoringAsciiCase(kActions[i].name, name)) {
            return static_cast<Action>(i);
        }
    }
    return std::nullopt;
}

bool isFixedKey(int virtualKey) {
    constexpr int kFixed[] = {vk::Escape, vk::Return, vk::KeyX,       vk::KeyQ,
                              vk::KeyR,   vk::KeyO,   kSystemMenuKey, kFullscreenKey};
    return std::find(std::begin(kFixed), std::end(kFixed), virtualKey) != std::end(kFixed);
}
