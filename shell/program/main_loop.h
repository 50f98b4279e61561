// Routing of the window's events to the game, and the main loop that draws
// a frame whenever the picture changes.
#pragma once

#include "shell/platform/platform.h"
#include "shell/profile/settings.h"
#include "shell/program/records_writer.h"

// Key events from now on are read through these settings' bindings.
void useKeyBindings(const Settings& settings);

// Hands one event to its handler: size, focus, close, keys and the
// fullscreen toggle.
void windowProc(const platform::Event& event);

// Takes events and draws the frames the window needs until quitRequested
// is set, showing what the records writer answers as it comes.
void runMainLoop(RecordsWriter& records);

// After the timer's ticks, on the timer thread: wakes the main loop when it
// sleeps until woken and the ticks changed the picture the window needs.
void wakeForNewPicture();
