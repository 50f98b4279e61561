// Routing of the window's events to the game, and the main loop that draws
// a frame whenever no event waits.
#pragma once

#include "shell/platform/platform.h"

// Hands one event to its handler: size, focus, close and keys.
void windowProc(const platform::Event& event);

// Takes events and draws frames until quitRequested is set.
void runMainLoop();
