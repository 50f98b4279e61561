// The desktop's scale on X11, where SDL's windows are not scaled by the
// system: desktops write the resolution their fonts are drawn at as the X
// resource Xft.dpi (96 is the unscaled desktop), and the game's window is
// made that much larger, as Windows makes it on a scaled monitor.
#pragma once

#include <optional>
#include <string_view>

namespace sdl2 {

// The value of Xft.dpi in the text of the X resource database, as the
// RESOURCE_MANAGER property holds it ("Xft.dpi:\t192\n..."); none when it is
// not there or is no positive number.
std::optional<double> xftDpiIn(std::string_view resources);

// The factor the window's size is multiplied by: Xft.dpi / 96 on the X
// display SDL uses, never below 1; 1 on other video drivers, without the
// resource, or when the display cannot be read.
double desktopScale();

}  // namespace sdl2
