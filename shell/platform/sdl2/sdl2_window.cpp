// The SDL2 port's window and OpenGL context. SDL has no window class and no
// separate drawing surface: starting the window system initialises SDL's
// video, and the surface steps have nothing to do.
#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "shell/platform/platform.h"

namespace {

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;

// SDL falls back to drivers that draw nowhere when no display is reachable;
// the game only accepts those when they were asked for by name.
bool isInvisibleDriver(const char* driver) {
    return driver != nullptr &&
           (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

bool driverAskedFor(const char* driver) {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return asked != nullptr && driver != nullptr && std::strcmp(asked, driver) == 0;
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

bool startWindowSystem() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (isInvisibleDriver(driver) && !driverAskedFor(driver)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}

bool createWindow(std::string_view title, int clientWidth, int clientHeight) {
    askForFixedFunctionContext();
    const std::string titleText(title);
    window = SDL_CreateWindow(titleText.c_str(), 0, 0, clientWidth, clientHeight,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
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
