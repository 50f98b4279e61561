// JPEG encoding of finished pictures with libjpeg-turbo (TurboJPEG API).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "picture.h"

// The encoder refused the picture.
class JpegError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A baseline JFIF file of the picture, colour kept at full resolution
// (4:4:4, so thin lettering keeps its colour), quality 1 to 100. The
// output depends only on the pixels and the quality: the encoder writes no
// time stamp. Throws JpegError when encoding fails.
std::vector<std::uint8_t> encodeJpeg(const Picture& picture, int quality);
