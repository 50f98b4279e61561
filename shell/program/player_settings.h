// The player's settings in the running game: read once at start-up, their
// diagnostics on standard error, and put to work: the key bindings of the
// main loop, the panel at the start, the classic view, and the keys the
// help screen and the notices name.
#pragma once

#include "shell/frame/player_keys.h"
#include "shell/profile/settings.h"

// The settings of the player's file, each diagnostic a line on standard
// error; the defaults when there is no file.
Settings loadPlayerSettings();

// The keys of the settings, named as the settings file names them.
PlayerKeys playerKeysOf(const Settings& settings);
