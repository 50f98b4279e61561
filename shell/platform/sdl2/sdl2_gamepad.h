// Game controllers for the SDL2 port: every pad present or plugged in later
// is opened, and its d-pad, left stick and buttons become pad controls.
#pragma once

#include <SDL.h>

#include <deque>

#include "shell/platform/platform.h"

namespace sdl2 {

// Opens SDL's game controller support and the pads already present.
void openGamepads();
// Closes every pad and the game controller support.
void closeGamepads();

// Whether the event comes from a game controller.
bool isGamepadEvent(const SDL_Event& event);

// Turns a game controller event into the pad controls it presses or
// releases, appended to `out`; opens pads plugged in, closes those pulled.
void translateGamepadEvent(const SDL_Event& event, std::deque<platform::Event>& out);

}  // namespace sdl2
