// The one boundary between the library and a platform's picture codec. The library hands the
// codec the encoded bytes and an empty canvas; the codec recognises the format, reads the
// picture's size, reserves the canvas and writes every row into it. Each platform links
// exactly one implementation of decodePicture: on Linux codec_linux.cpp, which puts
// libjpeg-turbo, libpng, giflib and the library's own BMP reader behind it; on Windows GDI+.
#pragma once

#include <cstdint>
#include <span>

#include "assetlib/pictures/picture_canvas.h"

// True when the bytes held a picture the codec reads and every row of it was written into
// canvas. False when they hold no such picture, the picture is over the canvas's size limit,
// or its data is broken beyond repair; the canvas may then hold a partial picture, which the
// caller discards. Alpha and colour profiles are not applied: pixels are the stored colours.
bool decodePicture(std::span<const std::uint8_t> encoded, PictureCanvas& canvas);
