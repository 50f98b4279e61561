// The start of a run of the game, the same on the desktop and in the page:
// the player's settings put to work (language, notices, keys, screens,
// panel, view, sound and starting level), the records read, the text font
// made, and the game behind the menu begun.
#pragma once

#include "shell/program/command_line.h"

// Whether the games of the run are recorded: not while a replay is watched
// from the start, which is never itself recorded, nor the game behind it.
enum class Recording : bool { off, on };

void startGameOfRun(const CalvexOptions& options, Recording recording);
