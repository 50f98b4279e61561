// Writes the starting corpus of the JPEG24bitXQ fuzzer into the folder named by its argument:
// small pictures of every JPEG kind the codec reads, and of PNG, GIF and BMP, since the harness
// reaches all four. Made at build time, so that no picture sits in the repository.
#include <filesystem>
#include <optional>
#include <vector>

#include "bmp_builder.h"
#include "picture_encoders.h"
#include "seed_folder.h"

namespace {

SamplePicture smallPicture(int channels) {
    return gradientPicture(19, 13, channels);
}

Bytes jpegOf(int channels, J_COLOR_SPACE stored, std::vector<std::pair<int, int>> sampling,
             bool progressive = false, bool arithmetic = false, unsigned restart = 0) {
    JpegRecipe recipe;
    recipe.stored = stored;
    recipe.sampling = std::move(sampling);
    recipe.progressive = progressive;
    recipe.arithmetic = arithmetic;
    recipe.restartInterval = restart;
    return encodeJpeg(smallPicture(channels), recipe);
}

std::vector<CorpusFile> jpegPictures() {
    const std::vector<std::pair<int, int>> k420{{2, 2}, {1, 1}, {1, 1}};
    const std::vector<std::pair<int, int>> k444{{1, 1}, {1, 1}, {1, 1}};
    const std::vector<std::pair<int, int>> inks{{1, 1}, {1, 1}, {1, 1}, {1, 1}};
    return {
        {"jpeg-420", jpegOf(3, JCS_YCbCr, k420)},
        {"jpeg-444", jpegOf(3, JCS_YCbCr, k444)},
        {"jpeg-440", jpegOf(3, JCS_YCbCr, {{1, 2}, {1, 1}, {1, 1}})},
        {"jpeg-411", jpegOf(3, JCS_YCbCr, {{4, 1}, {1, 1}, {1, 1}})},
        {"jpeg-asymmetric", jpegOf(3, JCS_YCbCr, {{1, 2}, {2, 1}, {1, 1}})},
        {"jpeg-progressive", jpegOf(3, JCS_YCbCr, k420, true)},
        {"jpeg-arithmetic", jpegOf(3, JCS_YCbCr, k420, false, true)},
        {"jpeg-restart", jpegOf(3, JCS_YCbCr, k420, false, false, 1)},
        {"jpeg-rgb", jpegOf(3, JCS_RGB, k444)},
        {"jpeg-grey", jpegOf(1, JCS_GRAYSCALE, {{1, 1}})},
        {"jpeg-cmyk", jpegOf(4, JCS_CMYK, inks)},
        {"jpeg-ycck-progressive", jpegOf(4, JCS_YCCK, {{2, 2}, {1, 1}, {1, 1}, {2, 2}}, true)},
    };
}

// Shapes that once hurt a decoder or what uploads its pixels: progressive pictures with far more
// scans than any encoder writes (each an empty header), and widths whose rows of 3-byte pixels
// are no multiple of 4 bytes.
std::vector<CorpusFile> hostilePictures() {
    const Bytes progressive = jpegOf(3, JCS_YCbCr, {{2, 2}, {1, 1}, {1, 1}}, true);
    const SamplePicture oddWidth = gradientPicture(1001, 3, 3);
    GifFrame frame{0, 0, 333, 2, false, {}, std::vector<std::uint8_t>(666, 1)};
    // The pixel offset (the field at byte 10) pointing into the info header.
    Bytes insideHeaders = makeBmp({.width = 5, .height = 3});
    insideHeaders[10] = 40;
    return {
        {"jpeg-progressive-90-scans", withEmptyScans(progressive, 90 - scanCountOf(progressive))},
        {"jpeg-progressive-2000-scans", withEmptyScans(progressive, 2000)},
        {"jpeg-odd-width-1001", encodeJpeg(oddWidth, {})},
        {"png-odd-width-1001", encodePng(oddWidth, {})},
        {"gif-odd-width-333", encodeGif({333, 2, 0, {{0, 0, 0}, {255, 255, 255}}, false, {frame}})},
        {"bmp-odd-width-1001", makeBmp({.width = 1001, .height = 2})},
        {"bmp-offset-inside-headers", insideHeaders},
    };
}

Bytes pngOf(int colourType, int bitDepth, bool interlaced = false) {
    PngRecipe recipe;
    recipe.colourType = colourType;
    recipe.bitDepth = bitDepth;
    recipe.interlaced = interlaced;
    const bool palette = colourType == PNG_COLOR_TYPE_PALETTE;
    if (palette) {
        recipe.palette.assign(std::size_t{1} << bitDepth, png_color{40, 80, 120});
        recipe.paletteAlpha = {0, 255};
    }
    const int channels = colourType == PNG_COLOR_TYPE_RGB_ALPHA ? 4
                         : colourType == PNG_COLOR_TYPE_RGB     ? 3
                                                                : 1;
    const auto maxValue = static_cast<std::uint16_t>((1 << bitDepth) - 1);
    return encodePng(gradientPicture(19, 13, channels, 0, maxValue), recipe);
}

std::vector<CorpusFile> otherFormatPictures() {
    GifFrame frame{2, 1, 12, 9, true, {{0, 0, 0}, {255, 0, 0}}, std::vector<std::uint8_t>(108, 1)};
    return {
        {"png-rgb8", pngOf(PNG_COLOR_TYPE_RGB, 8)},
        {"png-rgba16-interlaced", pngOf(PNG_COLOR_TYPE_RGB_ALPHA, 16, true)},
        {"png-grey1", pngOf(PNG_COLOR_TYPE_GRAY, 1)},
        {"png-palette4", pngOf(PNG_COLOR_TYPE_PALETTE, 4)},
        {"gif-interlaced-local-colours",
         encodeGif({16, 12, 1, {{9, 9, 9}, {0, 0, 255}}, true, {frame}})},
        {"bmp-5x3", makeBmp({.width = 5, .height = 3})},
    };
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<std::filesystem::path> folder = seedFolderArgument(argc, argv);
    if (!folder) {
        return 2;
    }
    const bool written = writeCorpus(*folder, jpegPictures()) &&
                         writeCorpus(*folder, otherFormatPictures()) &&
                         writeCorpus(*folder, hostilePictures());
    return written ? 0 : 1;
}
