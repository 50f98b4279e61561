// The threads of Mesa's software rasteriser (llvmpipe), which starts one
// per processor and wakes them all for every frame. At the game's frame
// sizes two draw a frame well within a display refresh (11 ms a menu frame
// at 3840 x 2160), while waking a dozen more costs more than the drawing:
// with 15 processors the menu took 25 % of a core with them and 16 % with
// two. Hardware drivers never read the setting.
#pragma once

#include <optional>
#include <string>

namespace sdl2 {

inline constexpr unsigned kRasteriserThreads = 2;

// The value LP_NUM_THREADS is to take: none when the user has set it
// (`userValue`) or when the rasteriser would start no more threads anyway.
std::optional<std::string> rasteriserThreadsFor(const char* userValue, unsigned processors);

// Sets LP_NUM_THREADS as rasteriserThreadsFor says for this machine. To be
// called before the OpenGL driver is loaded and before any other thread
// reads the environment.
void capRasteriserThreads();

}  // namespace sdl2
