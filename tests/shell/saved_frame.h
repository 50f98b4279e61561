// Frames kept beside the tests that draw them, as PNG pictures a person can
// look at.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Saves a frame read back from OpenGL (width x height RGB, the bottom row
// first) as the PNG file NAME.png in CALVEX_SCREENSHOT_DIR, the picture's top
// row first; a failed write fails the test.
void saveFrame(const std::vector<std::uint8_t>& bottomUp, int width, int height,
               const std::string& name);
