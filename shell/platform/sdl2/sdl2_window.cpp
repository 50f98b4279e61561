// The SDL2 port's window and OpenGL context. SDL has no window class and no
// separate drawing surface: connecting the display initialises SDL's video,
// and the class and surface steps have nothing to do. Fullscreen is SDL's
// desktop fullscreen, which keeps the display's mode.
#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "shell/platform/platform.h"
#include "shell/platform/sdl2/hangup_signal.h"
#include "shell/platform/sdl2/rasteriser_threads.h"
#include "shell/platform/sdl2/x11_dpi.h"

namespace {

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;

const char* environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0' ? value : nullptr;
}

// A relative WAYLAND_DISPLAY names a socket in XDG_RUNTIME_DIR; without that
// folder the Wayland library gives up with a warning of its own.
bool waylandSocketFindable(const char* waylandDisplay) {
    return waylandDisplay != nullptr &&
           (waylandDisplay[0] == '/' || environmentValue("XDG_RUNTIME_DIR") != nullptr);
}

// The drivers for the displays the environment names. SDL tries no other:
// neither a display it was not told of (which would leave warnings of its
// own) nor the drivers that draw nowhere.
std::string driversForNamedDisplays(const char* x11Display, const char* waylandDisplay) {
    if (x11Display != nullptr && waylandDisplay != nullptr) {
        return "x11,wayland";
    }
    return x11Display != nullptr ? "x11" : "wayland";
}

std::string namedDisplays(const char* x11Display, const char* waylandDisplay) {
    std::string names;
    if (x11Display != nullptr) {
        names = std::string("DISPLAY=") + x11Display;
    }
    if (waylandDisplay != nullptr) {
        names += (names.empty() ? "" : " or ") + std::string("WAYLAND_DISPLAY=") + waylandDisplay;
    }
    return names;
}

void askForFixedFunctionContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_BUFFER_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

}  // namespace

namespace platform {

bool connectDisplay(std::string& problem) {
    sdl2::capRasteriserThreads();
    const bool driverAskedFor = environmentValue("SDL_VIDEODRIVER") != nullptr;
    const char* x11Display = environmentValue("DISPLAY");
    const char* waylandDisplay = environmentValue("WAYLAND_DISPLAY");
    if (!driverAskedFor && x11Display == nullptr && waylandDisplay == nullptr) {
        problem = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return false;
    }
    if (!driverAskedFor && x11Display == nullptr && !waylandSocketFindable(waylandDisplay)) {
        problem = std::string("WAYLAND_DISPLAY=") + waylandDisplay +
                  " is set but not XDG_RUNTIME_DIR, the folder of its socket";
        return false;
    }
    if (!waylandSocketFindable(waylandDisplay)) {
        waylandDisplay = nullptr;
    }
    if (!driverAskedFor) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER,
                    driversForNamedDisplays(x11Display, waylandDisplay).c_str());
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        problem = "cannot reach " + namedDisplays(x11Display, waylandDisplay) + " (" +
                  SDL_GetError() + ")";
        return false;
    }
    sdl2::treatHangupAsTerminate();
    return true;
}

// SDL has no window class: the display connection is all there is to it.
bool startWindowSystem() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

bool createWindow(std::string_view title, int clientWidth, int clientHeight) {
    askForFixedFunctionContext();
    const std::string titleText(title);
    // High DPI: where the system scales, the drawable has more pixels than
    // the window has units, and the scene is drawn at the drawable's size.
    // On X11 the desktop's font resolution scales the window instead.
    const double scale = sdl2::desktopScale();
    window = SDL_CreateWindow(
        titleText.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
        static_cast<int>(std::lround(clientWidth * scale)),
        static_cast<int>(std::lround(clientHeight * scale)),
        SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    return window != nullptr;
}

bool acquireDrawingSurface() {
    return window != nullptr;
}

// SDL chooses the pixel format with the window, from the attributes above.
bool setPixelFormat() {
    return window != nullptr;
}

bool createGlContext() {
    context = SDL_GL_CreateContext(window);
    return context != nullptr;
}

bool makeGlContextCurrent() {
    if (SDL_GL_MakeCurrent(window, context) != 0) {
        return false;
    }
    // Vsync where the driver has it; the main loop paces frames either way.
    SDL_GL_SetSwapInterval(1);
    return true;
}

void showWindow() {
    SDL_ShowWindow(window);
    SDL_RaiseWindow(window);
    SDL_SetWindowInputFocus(window);
}

void swapBuffers() {
    SDL_GL_SwapWindow(window);
}

void setFullscreen(bool fullscreen) {
    SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool isFullscreen() {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

PixelSize drawableSize() {
    PixelSize size;
    SDL_GL_GetDrawableSize(window, &size.width, &size.height);
    return size;
}

bool releaseGlContext() {
    if (context == nullptr) {
        return true;
    }
    return SDL_GL_MakeCurrent(window, nullptr) == 0;
}

bool deleteGlContext() {
    if (context != nullptr) {
        SDL_GL_DeleteContext(context);
        context = nullptr;
    }
    return true;
}

bool releaseDrawingSurface() {
    return true;
}

bool destroyWindow() {
    if (window != nullptr) {
        SDL_DestroyWindow(window);
        window = nullptr;
    }
    return true;
}

bool stopWindowSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

double refreshRateHz() {
    SDL_DisplayMode mode;
    const int display = window != nullptr ? SDL_GetWindowDisplayIndex(window) : 0;
    if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) != 0 ||
        mode.refresh_rate <= 0) {
        return 60.0;
    }
    return mode.refresh_rate;
}

}  // namespace platform
