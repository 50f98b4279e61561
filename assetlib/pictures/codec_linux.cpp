// The Linux picture codec: JPEG through libjpeg-turbo, PNG through libpng, the first frame of a
// GIF through giflib, and BMP through the library's own reader, chosen by the file's signature.
#include "assetlib/pictures/picture_codec.h"

#include "assetlib/pictures/codec_formats.h"
#include "assetlib/pictures/signature_dispatch.h"

bool decodePicture(std::span<const std::uint8_t> encoded, PictureCanvas& canvas) {
    return decodeBySignature(encoded, canvas, {decodeJpeg, decodePng, decodeGif, decodeBmp});
}
