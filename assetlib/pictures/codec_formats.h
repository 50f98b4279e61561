// The formats of the Linux picture codec, one decoder for each, all with the contract of
// decodePicture (picture_codec.h). codec_linux.cpp picks one by the format's signature.
#pragma once

#include <cstdint>
#include <span>

#include "assetlib/pictures/picture_canvas.h"

// Most scans a JPEG may have. Each scan of a progressive picture costs a pass over all of its
// coefficients, even a scan of a few bytes, so a picture of a few hundred bytes could otherwise
// keep the decoder busy for minutes. libjpeg writes 6 (grey) or 10 (colour) progressive scans,
// encoders that tune their scripts a few dozen; a picture with more does not decode.
inline constexpr int kMaxJpegScans = 100;

bool decodeJpeg(std::span<const std::uint8_t> encoded, PictureCanvas& canvas);
bool decodePng(std::span<const std::uint8_t> encoded, PictureCanvas& canvas);
bool decodeGif(std::span<const std::uint8_t> encoded, PictureCanvas& canvas);
bool decodeBmp(std::span<const std::uint8_t> encoded, PictureCanvas& canvas);
