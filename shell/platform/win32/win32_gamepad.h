// Gamepads for the Windows port through XInput, which reports no events: the
// four XInput slots are read on every pump, and the changes become pad
// controls. Slots without a pad are looked at again once a second, which is
// how pads plugged in while the game runs are found.
#pragma once

#include <cstdint>

#include "shell/platform/platform.h"

namespace win32 {

// Reads the pads and takes the next pad control change, if there is one.
bool takeGamepadEvent(platform::Event& event);

// Whether a pad is connected, so that waiting for input must wake to read it.
bool gamepadConnected();

}  // namespace win32
