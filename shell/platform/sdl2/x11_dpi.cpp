/*
 * Finds the desktop's scale by parsing the X server's resource text. desktopScale opens its own
 * short-lived display connection and passes the text to xftDpiIn, a plain line scanner that needs
 * no display. SDL's video must be initialised first: until then no driver is current and the scale
 * is 1.
 */
#include "shell/platform/sdl2/x11_dpi.h"

#include <SDL.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace sdl2 {

namespace {

constexpr double kUnscaledDpi = 96.0;
constexpr std::string_view kDpiResource = "Xft.dpi:";

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

std::optional<double> xftDpiIn(std::string_view resources) {
    std::size_t start = 0;
    while (start < resources.size()) {
        // A last line without a newline gives npos, which min turns into the text's end.
        const std::size_t end = std::min(resources.find('\n', start), resources.size());
        const std::string_view line = resources.substr(start, end - start);
        start = end + 1;
        if (!line.starts_with(kDpiResource)) {
            continue;
        }
        const std::string value(trimmed(line.substr(kDpiResource.size())));
        char* parsedEnd = nullptr;
        const double dpi = std::strtod(value.c_str(), &parsedEnd);
        // strtod must use up the whole value, so 96abc is refused; the negated comparison also
        // refuses NaN.
        if (value.empty() || parsedEnd != value.c_str() + value.size() || !(dpi > 0.0)) {
            return std::nullopt;
        }
        return dpi;
    }
    return std::nullopt;
}

double desktopScale() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::strcmp(driver, "x11") != 0) {
        return 1.0;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return 1.0;
    }
    const char* resources = XResourceManagerString(display);
    // The text belongs to the display, so it is parsed before the close.
    const std::optional<double> dpi =
        resources != nullptr ? xftDpiIn(resources) : std::optional<double>{};
    XCloseDisplay(display);
    // 192 gives 2.0; 72 gives 0.75, raised to 1.
    return dpi ? std::max(1.0, *dpi / kUnscaledDpi) : 1.0;
}

}  // namespace sdl2
