// The player's settings in the running game: read once at start-up, their
// diagnostics on standard error, and put to work: the key bindings of the
// main loop, the panel at the start, the pause notice's key.
#pragma once

#include <string>

#include "shell/profile/settings.h"

// The settings of the player's file, each diagnostic a line on standard
// error; the defaults when there is no file.
Settings loadPlayerSettings();

// The name of the first key that pauses, as the pause notice shows it.
std::string pauseKeyNameOf(const Settings& settings);
