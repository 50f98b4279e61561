// The SDL2 port's message boxes: SDL's simple box, or standard error where
// no box can be shown.
#include <SDL.h>

#include <cstdio>
#include <string>

#include "shell/platform/platform.h"

namespace platform {

void showMessageBox(std::string_view caption, std::string_view text) {
    const std::string captionText(caption);
    const std::string bodyText(text);
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, captionText.c_str(), bodyText.c_str(),
                                 nullptr) == 0) {
        return;
    }
    std::fprintf(stderr, "%s: %s\n", captionText.c_str(), bodyText.c_str());
}

}  // namespace platform
