// Window messages as the platform events the shell handles.
#pragma once

#include <windows.h>

#include <optional>

#include "shell/platform/platform.h"

namespace win32 {

// The event a message of the game's window stands for, or none for a message
// the window leaves to the default handling: system keys (with Alt held,
// F10), characters and everything else. Minimising comes as Hidden; paint
// is the window procedure's own.
// F11 and Alt+Enter are the fullscreen toggle and never keys.
std::optional<platform::Event> eventOfMessage(UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace win32
