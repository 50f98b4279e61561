// A picture handed to the decoder of its format, known by the bytes it
// begins with: the dispatch of the codecs that decode each format apart.
#pragma once

#include <cstdint>
#include <span>

#include "assetlib/pictures/picture_canvas.h"

using FormatDecoder = bool (*)(std::span<const std::uint8_t>, PictureCanvas&);

// The decoder of each format the codec takes; a GIF's decoder takes both
// GIF87a and GIF89a.
struct FormatDecoders {
    FormatDecoder jpeg;
    FormatDecoder png;
    FormatDecoder gif;
    FormatDecoder bmp;
};

// Decodes with the decoder of the picture's format, with the contract of
// decodePicture (picture_codec.h); false for a format none of them takes.
bool decodeBySignature(std::span<const std::uint8_t> encoded, PictureCanvas& canvas,
                       const FormatDecoders& decoders);
