// PNG encoding of the icons with libpng: 8-bit RGBA, compressed, with no
// time stamp, so the same pixels always give the same file.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "icon_art.h"

// The encoder refused the picture.
class PngError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Throws PngError when encoding fails.
std::vector<std::uint8_t> encodePng(const IconPicture& icon);
