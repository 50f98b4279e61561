// The key names must be SDL's own, and each must reach the game with the
// code the table gives it through the SDL2 port's key map.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "shell/platform/sdl2/sdl2_keymap.h"
#include "shell/profile/key_names.h"

namespace {

TEST(KeyNamesAgainstSdl, EveryNameIsSdlsAndMapsToItsCodeThroughThePort) {
    for (const KeyName& key : keyNames()) {
        const std::string name(key.name);
        const SDL_Keycode sdlKey = SDL_GetKeyFromName(name.c_str());
        ASSERT_NE(sdlKey, SDLK_UNKNOWN) << name;
        EXPECT_EQ(SDL_GetKeyName(sdlKey), name);
        EXPECT_EQ(sdl2::virtualKeyOf(sdlKey), key.virtualKey) << name;
        std::string lower = name;
        for (char& c : lower) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        EXPECT_EQ(SDL_GetKeyFromName(lower.c_str()), sdlKey) << lower;
    }
}

}  // namespace
