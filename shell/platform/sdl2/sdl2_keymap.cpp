/*
 * Sorts keyboard keys for the event pump: which virtual-key code a key has, whether it toggles
 * fullscreen and whether it is a system key. The three questions are answered independently and
 * keep no state, so one key can satisfy several of them, and the caller's order of asking decides
 * which wins.
 */
#include "shell/platform/sdl2/sdl2_keymap.h"

namespace sdl2 {

namespace {

constexpr int kFirstFunctionKey = 112;  // F1; F12 is 123

struct KeyPair {
    SDL_Keycode key;
    int virtualKey;
};

// Left and right variants share one code, as do the two Enter keys, so the game cannot tell them
// apart.
constexpr KeyPair kNamedKeys[] = {
    {SDLK_BACKSPACE, 8}, {SDLK_TAB, 9},     {SDLK_RETURN, 13}, {SDLK_KP_ENTER, 13},
    {SDLK_LSHIFT, 16},   {SDLK_RSHIFT, 16}, {SDLK_LCTRL, 17},  {SDLK_RCTRL, 17},
    {SDLK_LALT, 18},     {SDLK_RALT, 18},   {SDLK_PAUSE, 19},  {SDLK_CAPSLOCK, 20},
    {SDLK_ESCAPE, 27},   {SDLK_SPACE, 32},  {SDLK_PAGEUP, 33}, {SDLK_PAGEDOWN, 34},
    {SDLK_END, 35},      {SDLK_HOME, 36},   {SDLK_LEFT, 37},   {SDLK_UP, 38},
    {SDLK_RIGHT, 39},    {SDLK_DOWN, 40},   {SDLK_INSERT, 45}, {SDLK_DELETE, 46},
    {SDLK_LGUI, 91},     {SDLK_RGUI, 92},
};

}  // namespace

std::optional<int> virtualKeyOf(SDL_Keycode key) {
    // SDL's letter keys carry lowercase codes in alphabetical order, so the offset from SDLK_a
    // leads to the capital: SDLK_c gives 'A' + 2 = 67.
    if (key >= SDLK_a && key <= SDLK_z) {
        return 'A' + (key - SDLK_a);
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return '0' + (key - SDLK_0);
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return kFirstFunctionKey + (key - SDLK_F1);
    }
    for (const KeyPair& pair : kNamedKeys) {
        if (pair.key == key) {
            return pair.virtualKey;
        }
    }
    return std::nullopt;
}

bool isFullscreenToggle(SDL_Keycode key, Uint16 modifiers) {
    const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
    return key == SDLK_F11 || (enter && (modifiers & KMOD_ALT) != 0);
}

bool isSystemKey(SDL_Keycode key, Uint16 modifiers) {
    return (modifiers & KMOD_ALT) != 0 || key == SDLK_LALT || key == SDLK_RALT || key == SDLK_F10;
}

}  // namespace sdl2
