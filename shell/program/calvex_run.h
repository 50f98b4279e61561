// One run of the game from the display check to the end of the teardown.
#pragma once

#include "shell/program/command_line.h"

// Connects the display, builds the window, plays until the game is quit and
// tears everything down. Answers the exit status: kExitQuit after any normal
// quit, kExitStartFailed when the game could not start.
int runCalvex(const CalvexOptions& options);
