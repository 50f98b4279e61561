// The running program's folder, as SDL finds it (from /proc/self/exe on
// Linux).
#include <SDL.h>

#include "shell/platform/platform.h"

namespace platform {

std::string programFolder() {
    char* folder = SDL_GetBasePath();
    if (folder == nullptr) {
        return {};
    }
    std::string path(folder);
    SDL_free(folder);
    return path;
}

}  // namespace platform
