// The formats of the Linux picture codec, one decoder for each, all with the contract of
// decodePicture (picture_codec.h). codec_linux.cpp picks one by the format's signature.
#pragma once

#include <cstdint>
#include <span>

#include "picture_canvas.h"

bool decodeJpeg(std::span<const std::uint8_t> encoded, PictureCanvas& canvas);
bool decodePng(std::span<const std::uint8_t> encoded, PictureCanvas& canvas);
bool decodeGif(std::span<const std::uint8_t> encoded, PictureCanvas& canvas);
bool decodeBmp(std::span<const std::uint8_t> encoded, PictureCanvas& canvas);
