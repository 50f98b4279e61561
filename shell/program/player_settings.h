// The player's settings in the running game: read once at start-up, their
// diagnostics on standard error, and put to work: the key bindings of the
// main loop, the panel at the start, the classic view, and the keys the
// help screen and the notices name; and written on request, for
// `calvex --write-settings`.
#pragma once

#include "shell/frame/player_keys.h"
#include "shell/profile/settings_file.h"

// The settings of the player's file, each diagnostic a line on standard
// error; the defaults when there is no file.
SettingsReading loadPlayerSettings();

// Completes the player's settings file with the settings in force
// (settings_store.h: writeSettings) and says what it did on standard
// output, or why it could not on standard error. The exit status: 0 when
// the file holds the settings, 1 when it could not be written.
int writePlayerSettings(const Settings& inForce);

// The keys of the settings, named as the settings file names them.
PlayerKeys playerKeysOf(const Settings& settings);
