// Xft.dpi read from the text of the X resource database.
#include "shell/platform/sdl2/x11_dpi.h"

#include <gtest/gtest.h>

namespace {

// The name must begin its line, so MyXft.dpi does not count. Blanks around the number, a carriage
// return or a missing last newline do no harm; a value that is empty, not a number, zero or
// negative reads the same as no entry.
TEST(XftDpi, IsReadFromItsOwnLineOfTheResources) {
    const struct {
        const char* resources;
        std::optional<double> dpi;
    } cases[] = {
        {"Xft.dpi:\t192\n", 192.0},
        {"Xcursor.size:\t24\nXft.dpi:   144  \nXft.hinting:\t1\n", 144.0},
        {"Xft.dpi:\t120", 120.0},
        {"Xft.dpi:\t96\r\n", 96.0},
        {"Xft.antialias:\t1\n", std::nullopt},
        {"", std::nullopt},
        {"Xft.dpi:\tlarge\n", std::nullopt},
        {"Xft.dpi:\t0\n", std::nullopt},
        {"Xft.dpi:\t-96\n", std::nullopt},
        {"Xft.dpi:\n", std::nullopt},
        {"MyXft.dpi:\t192\n", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sdl2::xftDpiIn(c.resources), c.dpi) << c.resources;
    }
}

}  // namespace
