// The window procedure of the game's window class: messages that stand for
// platform events are kept for the event pump, paint validates the window
// and is kept as Exposed, everything else gets the default handling.
#pragma once

#include <windows.h>

#include "shell/platform/platform.h"

namespace win32 {

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The oldest event that windowProc has kept and nobody has taken yet.
bool takePendingEvent(platform::Event& event);

// Forgets every kept event: those the window's destruction sends.
void dropPendingEvents();

}  // namespace win32
