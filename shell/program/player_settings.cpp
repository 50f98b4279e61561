#include "shell/program/player_settings.h"

#include <cstdio>

#include "shell/profile/key_names.h"
#include "shell/profile/settings_store.h"

Settings loadPlayerSettings() {
    const SettingsReading reading = loadSettings();
    for (const std::string& line : reading.diagnostics) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    return reading.settings;
}

PlayerKeys playerKeysOf(const Settings& settings) {
    const auto boundTo = [&settings](Action action) {
        BoundKeys keys;
        for (const int key : settings.bindings[static_cast<std::size_t>(action)]) {
            keys.push_back({key, std::string(nameOfVirtualKey(key))});
        }
        return keys;
    };
    PlayerKeys keys;
    keys.left = boundTo(Action::Left);
    keys.right = boundTo(Action::Right);
    keys.turn = boundTo(Action::Turn);
    keys.down = boundTo(Action::Down);
    keys.drop = boundTo(Action::Drop);
    keys.sound = boundTo(Action::Sound);
    keys.pause = boundTo(Action::Pause);
    keys.panel = boundTo(Action::Panel);
    return keys;
}
