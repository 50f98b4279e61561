// Writes 8-bit RGB pictures as PNG files for people to look at (the contact
// sheet of the game's pictures). The image data is stored, not compressed,
// which every PNG reader accepts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// rgb holds width * height * 3 bytes, top row first. Returns false when the
// file cannot be written.
bool writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb);
