#include "interrupt_cleanup.h"

#include <signal.h>

#include "assetlib/files/staged_output.h"

namespace {

void removeAndEnd(int signalNumber) {
    StagedOutput::removeTemporaryFiles();
    // The handler was reset by SA_RESETHAND, so the signal, delivered once
    // this handler returns, ends the process with its usual status.
    ::raise(signalNumber);
}

}  // namespace

void removeTemporariesOnInterrupt() {
    struct sigaction action {};
    action.sa_handler = removeAndEnd;
    action.sa_flags = SA_RESETHAND;
    ::sigemptyset(&action.sa_mask);
    for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP}) {
        // A signal the caller ignores (nohup, a background job) stays ignored.
        struct sigaction previous {};
        if (::sigaction(signalNumber, nullptr, &previous) == 0 && previous.sa_handler != SIG_IGN) {
            ::sigaction(signalNumber, &action, nullptr);
        }
    }
}
