// The monitor's DPI and the window frame for it, from the functions that
// newer Windows has, looked up when the program runs: Windows 7 has neither,
// and the game runs there at the system's DPI.
#pragma once

#include <windows.h>

namespace win32 {

// The DPI at which every window size is given: 100 % scaling.
inline constexpr UINT kBaseDpi = 96;

// The monitor's effective DPI (Windows 8.1 on), else the system's.
UINT monitorDpi(HMONITOR monitor);

// The outer rectangle of a window of this style whose client area is
// `client`, with the frame sized for the DPI (Windows 10 on), else for the
// system's DPI.
RECT outerRectFor(RECT client, DWORD style, UINT dpi);

// A length at 96 DPI scaled to the DPI.
int scaledForDpi(int length, UINT dpi);

}  // namespace win32
