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

std::string pauseKeyNameOf(const Settings& settings) {
    const auto& keys = settings.bindings[static_cast<std::size_t>(Action::Pause)];
    if (keys.empty()) {
        return "-";
    }
    return std::string(nameOfVirtualKey(keys.front()));
}
