// Thread names on Linux: the name the kernel keeps for each thread, which
// ps, top and debuggers show.
#include <pthread.h>

#include "shell/platform/platform.h"

namespace platform {

void nameCurrentThread(const char* name) {
    pthread_setname_np(pthread_self(), name);
}

}  // namespace platform
