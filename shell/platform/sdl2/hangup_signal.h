// A hang-up (SIGHUP: the terminal that started the game closed, or a
// session manager ends it) ends the game as SIGTERM does, through SDL's own
// quit event, so the program tears down and exits with status 0.
#pragma once

namespace sdl2 {

// Installs the handler, once SDL's video (and with it SDL's SIGINT and
// SIGTERM handlers) is up. A hang-up that is ignored, as under nohup, stays
// ignored.
void treatHangupAsTerminate();

}  // namespace sdl2
