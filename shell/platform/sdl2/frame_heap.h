// The heap the OpenGL driver draws frames from. Mesa allocates and frees a
// buffer of several MiB in every frame; by default the C library hands the
// freed top of the heap back to the system each time, so the next frame
// faults every page of it in again, which cost the software renderer more
// than half of a menu frame's time.
#pragma once

namespace sdl2 {

// Lets the heap keep up to 32 MiB of freed memory at its top instead of
// returning it to the system at every free, and serve blocks up to that
// size itself. Where the C library has no such settings, does nothing.
void keepFreedHeapTop();

}  // namespace sdl2
