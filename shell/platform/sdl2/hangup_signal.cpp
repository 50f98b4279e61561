#include "shell/platform/sdl2/hangup_signal.h"

#include <signal.h>

namespace {

// raise is safe in a signal handler; SDL's SIGTERM handler only notes the
// quit, which the event pump then delivers.
void forwardAsTerminate(int) {
    raise(SIGTERM);
}

}  // namespace

namespace sdl2 {

void treatHangupAsTerminate() {
    struct sigaction current {};
    if (sigaction(SIGHUP, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) {
        return;
    }
    struct sigaction forward {};
    forward.sa_handler = forwardAsTerminate;
    sigemptyset(&forward.sa_mask);
    forward.sa_flags = SA_RESTART;
    sigaction(SIGHUP, &forward, nullptr);
}

}  // namespace sdl2
