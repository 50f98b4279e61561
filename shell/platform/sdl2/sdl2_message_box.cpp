// The SDL2 port's message boxes: a small window of our own, drawn in memory
// with the game's text face (message_box_picture.h) and shown through SDL's
// window surface, with an information icon and one OK button that Enter,
// Escape and a click answer; the button looks pressed while it is held down.
// Where no window can be opened, the caption and text go to standard error.
#include <SDL.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "shell/platform/platform.h"
#include "shell/platform/sdl2/message_box_picture.h"
#include "shell/texts/utf16_from_utf8.h"

namespace {

// The text face at a size that reads well in a box.
constexpr int kTextPixels = 16;

std::vector<platform::LineRaster> rasteriseLines(platform::FontHandle font, std::string_view text) {
    std::vector<platform::LineRaster> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string_view line = text.substr(start, end - start);
        lines.push_back(platform::rasteriseLine(font, utf16FromUtf8(line)));
        if (end == std::string_view::npos) {
            return lines;
        }
        start = end + 1;
    }
}

// Copies the picture onto the window; false when SDL cannot.
bool present(SDL_Window* window, sdl2::MessageBoxPicture& picture) {
    SDL_Surface* target = SDL_GetWindowSurface(window);
    SDL_Surface* source =
        SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.width, picture.height, 32,
                                           picture.width * 4, SDL_PIXELFORMAT_ARGB8888);
    const bool shown = target != nullptr && source != nullptr &&
                       SDL_BlitSurface(source, nullptr, target, nullptr) == 0 &&
                       SDL_UpdateWindowSurface(window) == 0;
    SDL_FreeSurface(source);
    return shown;
}

bool answersTheBox(const SDL_Event& event, const sdl2::BoxRect& button) {
    switch (event.type) {
        case SDL_KEYDOWN:
            if (event.key.repeat != 0) {
                return false;
            }
            return event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER ||
                   event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_SPACE;
        case SDL_MOUSEBUTTONUP:
            return event.button.button == SDL_BUTTON_LEFT &&
                   button.contains(event.button.x, event.button.y);
        case SDL_WINDOWEVENT:
            return event.window.event == SDL_WINDOWEVENT_CLOSE;
        case SDL_QUIT:
            return true;
        default:
            return false;
    }
}

// A left press on the button shows it pressed; a left release anywhere
// shows it raised again (on the button the release answers the box).
std::optional<bool> buttonPressedBy(const SDL_Event& event, const sdl2::BoxRect& button) {
    if (event.type != SDL_MOUSEBUTTONDOWN && event.type != SDL_MOUSEBUTTONUP) {
        return std::nullopt;
    }
    if (event.button.button != SDL_BUTTON_LEFT) {
        return std::nullopt;
    }
    if (event.type == SDL_MOUSEBUTTONUP) {
        return false;
    }
    if (!button.contains(event.button.x, event.button.y)) {
        return std::nullopt;
    }
    return true;
}

// Shows the box until it is answered; false when it cannot be shown.
bool runBox(const std::string& caption, sdl2::MessageBoxPicture& picture) {
    SDL_Window* window =
        SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         picture.width, picture.height, SDL_WINDOW_HIDDEN);
    if (window == nullptr) {
        return false;
    }
    // Keys and clicks meant for an earlier window do not answer this box.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_ShowWindow(window);
    SDL_RaiseWindow(window);
    SDL_SetWindowInputFocus(window);
    bool shown = present(window, picture);
    SDL_Event event;
    while (shown && SDL_WaitEvent(&event) != 0 && !answersTheBox(event, picture.button)) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
            shown = present(window, picture);
        } else if (const std::optional<bool> pressed = buttonPressedBy(event, picture.button)) {
            sdl2::showButtonPressed(picture, *pressed);
            shown = present(window, picture);
        }
    }
    SDL_DestroyWindow(window);
    return shown;
}

bool showOwnBox(const std::string& caption, std::string_view text) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return false;
    }
    const platform::FontHandle font =
        platform::createFont({-kTextPixels, 0, 400, false, false, false, u""});
    bool shown = false;
    if (font != nullptr) {
        sdl2::MessageBoxPicture picture = sdl2::drawMessageBoxPicture(
            rasteriseLines(font, text), platform::rasteriseLine(font, u"OK"));
        platform::deleteFont(font);
        shown = runBox(caption, picture);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return shown;
}

}  // namespace

namespace platform {

void showMessageBox(std::string_view caption, std::string_view text) {
    const std::string captionText(caption);
    if (showOwnBox(captionText, text)) {
        return;
    }
    std::fprintf(stderr, "%s: %.*s\n", captionText.c_str(), static_cast<int>(text.size()),
                 text.data());
}

}  // namespace platform
