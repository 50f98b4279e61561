// A GIF built byte by byte, for the Windows tests, which have no giflib: one white pixel at the
// top left of a black screen of width x height pixels, 35 bytes whatever the size.
#pragma once

#include <cstdint>

#include "test_bytes.h"

Bytes gifWithScreen(std::uint16_t width, std::uint16_t height);
