/*
 * Maps an SDL key code to a virtual-key code by arithmetic for letters, digits and F1 to F12, and
 * by table search for the rest. Two separate predicates pick out the fullscreen shortcuts and the
 * system keys; no state is kept.
 */
#include "shell/platform/sdl2/sdl2_keymap.h"

#include <span>

namespace sdl2 {

namespace {

constexpr int kFirstFunctionKey = 112;  // F1; F12 is 123

struct KeyPair {
    SDL_Keycode key;
    int virtualKey;
};

// Left and right Shift, Ctrl and Alt share one code each, and both Enter keys give 13, so the
// result cannot tell them apart.
constexpr KeyPair kNamedKeys[] = {
    {SDLK_BACKSPACE, 8}, {SDLK_TAB, 9},     {SDLK_RETURN, 13}, {SDLK_KP_ENTER, 13},
    {SDLK_LSHIFT, 16},   {SDLK_RSHIFT, 16}, {SDLK_LCTRL, 17},  {SDLK_RCTRL, 17},
    {SDLK_LALT, 18},     {SDLK_RALT, 18},   {SDLK_PAUSE, 19},  {SDLK_CAPSLOCK, 20},
    {SDLK_ESCAPE, 27},   {SDLK_SPACE, 32},  {SDLK_PAGEUP, 33}, {SDLK_PAGEDOWN, 34},
    {SDLK_END, 35},      {SDLK_HOME, 36},   {SDLK_LEFT, 37},   {SDLK_UP, 38},
    {SDLK_RIGHT, 39},    {SDLK_DOWN, 40},   {SDLK_INSERT, 45}, {SDLK_DELETE, 46},
    {SDLK_LGUI, 91},     {SDLK_RGUI, 92},
};

// The keypad with Num Lock on and the punctuation keys, with the codes
// Windows gives them (VK_NUMPAD0..., and VK_OEM_1... on a US keyboard).
constexpr KeyPair kKeypadAndPunctuationKeys[] = {
    {SDLK_KP_0, 96},          {SDLK_KP_1, 97},       {SDLK_KP_2, 98},         {SDLK_KP_3, 99},
    {SDLK_KP_4, 100},         {SDLK_KP_5, 101},      {SDLK_KP_6, 102},        {SDLK_KP_7, 103},
    {SDLK_KP_8, 104},         {SDLK_KP_9, 105},      {SDLK_KP_MULTIPLY, 106}, {SDLK_KP_PLUS, 107},
    {SDLK_KP_MINUS, 109},     {SDLK_KP_PERIOD, 110}, {SDLK_KP_DIVIDE, 111},   {SDLK_SEMICOLON, 186},
    {SDLK_EQUALS, 187},       {SDLK_COMMA, 188},     {SDLK_MINUS, 189},       {SDLK_PERIOD, 190},
    {SDLK_SLASH, 191},        {SDLK_BACKQUOTE, 192}, {SDLK_LEFTBRACKET, 219}, {SDLK_BACKSLASH, 220},
    {SDLK_RIGHTBRACKET, 221}, {SDLK_QUOTE, 222},
};

}  // namespace

// Modifiers play no part: keypad 4 gives 100 whatever Num Lock says.
std::optional<int> virtualKeyOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) {
        // SDL's letter codes are lowercase ASCII, the virtual keys uppercase: SDLK_d is 3 past
        // SDLK_a and gives 68, 'D'.
        return 'A' + (key - SDLK_a);
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return '0' + (key - SDLK_0);
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        // SDL numbers F1 to F12 consecutively, so F5 gives 112 + 4 = 116. F13 and above lie
        // outside the range and end as no key.
        return kFirstFunctionKey + (key - SDLK_F1);
    }
    for (const std::span<const KeyPair> keys :
         {std::span(kNamedKeys), std::span(kKeypadAndPunctuationKeys)}) {
        for (const KeyPair& pair : keys) {
            if (pair.key == key) {
                return pair.virtualKey;
            }
        }
    }
    return std::nullopt;
}

// Alt+Enter also counts as a system key below, so a caller asking both questions gets true twice.
bool isFullscreenToggle(SDL_Keycode key, Uint16 modifiers) {
    const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
    return key == SDLK_F11 || (enter && (modifiers & KMOD_ALT) != 0);
}

bool isSystemKey(SDL_Keycode key, Uint16 modifiers) {
    // Alt is tested as a key too because its own release arrives with the modifier already
    // cleared.
    return (modifiers & KMOD_ALT) != 0 || key == SDLK_LALT || key == SDLK_RALT || key == SDLK_F10;
}

}  // namespace sdl2
