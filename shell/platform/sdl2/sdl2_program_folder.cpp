// Where the running program is and where its output goes: its folder, as SDL
// finds it (from /proc/self/exe on Linux), and the console, which a Linux
// program is connected to from its start; and whether the system names the
// interface's language (Linux leaves it to the locale).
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

void connectConsole() {}

// Linux names the language in the locale's variables, which the shell reads.
std::optional<std::uint16_t> userInterfaceLanguageId() {
    return std::nullopt;
}

}  // namespace platform
