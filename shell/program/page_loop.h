// The page's main loop: the browser calls it once an animation frame, on
// the page's one thread. Each call takes the page's events, runs the game's
// ticks that fell due since the last call in the order and at the instants
// the timer thread would have run them, and draws a frame when the picture
// changed, as the desktop's main loop and timer thread do between them.
#pragma once

#include "shell/program/records_writer.h"

// Starts calling the loop at every animation frame; returns at once. When
// quitRequested is set the calls stop and `ended` runs.
void startPageLoop(RecordsWriter& records, void (*ended)());
