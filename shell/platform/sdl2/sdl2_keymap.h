// SDL key codes onto the virtual-key codes the game logic understands.
#pragma once

#include <SDL.h>

#include <optional>

namespace sdl2 {

// The virtual-key code of a key, or none for a key the game never sees.
std::optional<int> virtualKeyOf(SDL_Keycode key);

// F11 and Alt+Enter switch between the window and fullscreen, whatever
// other modifiers are held.
bool isFullscreenToggle(SDL_Keycode key, Uint16 modifiers);

// Keys pressed with Alt held, Alt itself and F10 are system keys.
bool isSystemKey(SDL_Keycode key, Uint16 modifiers);

}  // namespace sdl2
