// The web port's queue of events, filled by the page's callbacks and
// emptied by pollEvent, and what the first key of the page starts.
#pragma once

#include "shell/platform/platform.h"

namespace web {

void postEvent(const platform::Event& event);

// Listens to the page: keys on the window, its focus and visibility, its
// size. Called once the canvas exists.
void listenToPage();

// The canvas's size in pixels for the page's size and pixel ratio, set on
// the canvas; the drawable size.
platform::PixelSize fitCanvasToPage();

// The sound output opens at the first key: browsers start audio only from
// a gesture of the user (web_sound.cpp).
void startSoundAtGesture();

}  // namespace web
