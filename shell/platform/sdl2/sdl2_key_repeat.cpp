// The keyboard's auto-repeat as the X server applies it, so that a held pad
// direction repeats as a held arrow key does.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/XKBlib.h>

#include "shell/platform/platform.h"

namespace {

// The X server's own defaults, for displays that do not say.
constexpr platform::KeyRepeat kXDefaults{660000, 40000};

SDL_Window* anyWindow() {
    return SDL_GL_GetCurrentWindow();
}

}  // namespace

namespace platform {

KeyRepeat keyRepeat() {
    SDL_Window* window = anyWindow();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
        info.subsystem != SDL_SYSWM_X11) {
        return kXDefaults;
    }
    unsigned int delayMs = 0;
    unsigned int intervalMs = 0;
    if (!XkbGetAutoRepeatRate(info.info.x11.display, XkbUseCoreKbd, &delayMs, &intervalMs) ||
        delayMs == 0 || intervalMs == 0) {
        return kXDefaults;
    }
    return {delayMs * 1000ULL, intervalMs * 1000ULL};
}

}  // namespace platform
