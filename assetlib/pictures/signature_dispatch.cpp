/*
 * Compares the leading bytes with a table of signatures and lets the first match decode; that
 * decoder's answer is final, and bytes matching no entry give false.
 */
#include "assetlib/pictures/signature_dispatch.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

bool startsWith(std::span<const std::uint8_t> bytes, std::string_view signature) {
    // The length test comes first, since std::equal would read past the end of shorter input.
    return bytes.size() >= signature.size() &&
           std::equal(signature.begin(), signature.end(), bytes.begin(),
                      [](char expected, std::uint8_t actual) {
                          // Where char is signed, '\xFF' is -1 and would not equal 255 without the
                          // cast.
                          return static_cast<std::uint8_t>(expected) == actual;
                      });
}

}  // namespace

bool decodeBySignature(std::span<const std::uint8_t> encoded, PictureCanvas& canvas,
                       const FormatDecoders& decoders) {
    struct PictureFormat {
        std::string_view signature;
        FormatDecoder decode;
    };
    const std::array formats{
        PictureFormat{"\xFF\xD8\xFF", decoders.jpeg},
        PictureFormat{"\x89PNG\r\n\x1A\n", decoders.png},
        PictureFormat{"GIF87a", decoders.gif},
        PictureFormat{"GIF89a", decoders.gif},
        PictureFormat{"BM", decoders.bmp},
    };
    for (const PictureFormat& format : formats) {
        if (startsWith(encoded, format.signature)) {
            return format.decode(encoded, canvas);
        }
    }
    return false;
}
