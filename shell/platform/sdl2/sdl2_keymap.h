// SDL key codes onto the virtual-key codes the game logic understands.
#pragma once

#include <SDL.h>

#include <optional>

namespace sdl2 {

// The virtual-key code of a key, or none for a key the game never sees.
std::optional<int> virtualKeyOf(SDL_Keycode key);

// Keys pressed with Alt held, Alt itself and F10 are system keys.
bool isSystemKey(SDL_Keycode key, Uint16 modifiers);

}  // namespace sdl2
