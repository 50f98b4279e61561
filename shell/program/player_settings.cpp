/*
 * Passes settings between the profile's files and the running program, reporting on the standard
 * streams as it goes. Diagnostics and errors go to standard error, so standard output carries only
 * the outcome of a write. playerKeysOf touches no file: it works from the settings it is given.
 */
#include "shell/program/player_settings.h"

#include <cstdio>

#include "shell/profile/key_names.h"
#include "shell/profile/profile_files.h"
#include "shell/profile/profile_paths.h"
#include "shell/profile/settings_store.h"
#include "shell/program/exit_status.h"

SettingsReading loadPlayerSettings() {
    SettingsReading reading = loadSettings();
    for (const std::string& line : reading.diagnostics) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    return reading;
}

int writePlayerSettings(const Settings& inForce) {
    const SettingsWriting writing = writeSettings(inForce);
    // The error text is what tells failure from success, so it is looked at before `changed`,
    // which only chooses between the two messages of a success.
    if (!writing.error.empty()) {
        std::fprintf(stderr, "calvex: %s\n", writing.error.c_str());
        return kExitStartFailed;
    }
    const std::string file = displayPath(settingsFilePath());
    if (writing.changed) {
        std::printf("The settings in force are written to %s.\n", file.c_str());
    } else {
        std::printf("%s names every setting already and is left as it is.\n", file.c_str());
    }
    return kExitQuit;
}

PlayerKeys playerKeysOf(const Settings& settings) {
    const auto boundTo = [&settings](Action action) {
        BoundKeys keys;
        // The action's numeric value is the index into the bindings. The keys keep the order they
        // are bound in, and an action with none gets an empty list.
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
