// The Linux picture codec: JPEG through libjpeg-turbo, PNG through libpng, the first frame of a
// GIF through giflib, and BMP through the library's own reader, chosen by the file's signature.
#include "assetlib/pictures/picture_codec.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "assetlib/pictures/codec_formats.h"

namespace {

using FormatDecoder = bool (*)(std::span<const std::uint8_t>, PictureCanvas&);

struct PictureFormat {
    std::string_view signature;
    FormatDecoder decode;
};

constexpr std::array kFormats{
    PictureFormat{"\xFF\xD8\xFF", decodeJpeg},
    PictureFormat{"\x89PNG\r\n\x1A\n", decodePng},
    PictureFormat{"GIF87a", decodeGif},
    PictureFormat{"GIF89a", decodeGif},
    PictureFormat{"BM", decodeBmp},
};

bool startsWith(std::span<const std::uint8_t> bytes, std::string_view signature) {
    return bytes.size() >= signature.size() &&
           std::equal(signature.begin(), signature.end(), bytes.begin(),
                      [](char expected, std::uint8_t actual) {
                          return static_cast<std::uint8_t>(expected) == actual;
                      });
}

}  // namespace

bool decodePicture(std::span<const std::uint8_t> encoded, PictureCanvas& canvas) {
    for (const PictureFormat& format : kFormats) {
        if (startsWith(encoded, format.signature)) {
            return format.decode(encoded, canvas);
        }
    }
    return false;
}
