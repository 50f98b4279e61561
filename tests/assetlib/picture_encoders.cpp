#include "picture_encoders.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <stdexcept>

SamplePicture gradientPicture(std::uint32_t width, std::uint32_t height, int channels,
                              std::uint16_t lowest, std::uint16_t highest) {
    SamplePicture picture{width, height, channels, {}};
    picture.samples.reserve(std::size_t{width} * height * channels);
    const double across = width > 1 ? width - 1 : 1;
    const double down = height > 1 ? height - 1 : 1;
    for (std::uint32_t y = 0; y < height; ++y) {
        for (std::uint32_t x = 0; x < width; ++x) {
            const double u = x / across;
            const double v = y / down;
            // Channel 0 follows x, channel 1 y, the others a mix running the other way.
            const std::array<double, 4> ramps{u, v, 1 - (u + v) / 2, (u + 1 - v) / 3};
            for (int c = 0; c < channels; ++c) {
                const double sample = lowest + ramps[c] * (highest - lowest);
                picture.samples.push_back(static_cast<std::uint16_t>(std::lround(sample)));
            }
        }
    }
    return picture;
}

// Quadrants count 0 and 1 along the top, 2 and 3 along the bottom, with three bytes each in
// fourColours; bottom left reads bytes 6 to 8. With an odd side the middle row or column goes to
// the bottom or right half. Fewer than 12 bytes make at() throw once a missing one is needed.
SamplePicture quadrantPicture(std::uint32_t width, std::uint32_t height,
                              const std::vector<std::uint8_t>& fourColours) {
    SamplePicture picture{width, height, 3, {}};
    for (std::uint32_t y = 0; y < height; ++y) {
        for (std::uint32_t x = 0; x < width; ++x) {
            const std::size_t quadrant = (y < height / 2 ? 0 : 2) + (x < width / 2 ? 0 : 1);
            for (std::size_t c = 0; c < 3; ++c) {
                picture.samples.push_back(fourColours.at(quadrant * 3 + c));
            }
        }
    }
    return picture;
}

namespace {

J_COLOR_SPACE inputSpaceOf(int channels) {
    switch (channels) {
        case 1:
            return JCS_GRAYSCALE;
        case 3:
            return JCS_RGB;
        case 4:
            return JCS_CMYK;
    }
    throw std::invalid_argument("a JPEG takes 1, 3 or 4 channels");
}

// The order matters. jpeg_set_defaults resets all settings and needs in_color_space, so it comes
// first; jpeg_set_colorspace then picks the Adobe marker and the sampling factors, which the
// recipe overrides only afterwards. The progressive scan script depends on the stored colour
// space, so it too must follow.
void applyRecipe(jpeg_compress_struct& info, const JpegRecipe& recipe) {
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, recipe.stored);
    info.write_Adobe_marker = recipe.adobeMarker;
    jpeg_set_quality(&info, recipe.quality, TRUE);
    // One pair per component, in component order; an empty list keeps the factors libjpeg chose.
    for (std::size_t i = 0; i < recipe.sampling.size(); ++i) {
        info.comp_info[i].h_samp_factor = recipe.sampling[i].first;
        info.comp_info[i].v_samp_factor = recipe.sampling[i].second;
    }
    if (recipe.progressive) {
        jpeg_simple_progression(&info);
    }
    info.arith_code = recipe.arithmetic;
    info.restart_interval = recipe.restartInterval;
}

// Narrows the 16-bit samples to JSAMPLE, so a picture meant for an 8-bit JPEG must keep its
// samples within 0 to 255. At 16 pixels of 3 channels, row 2 is the 48 samples from index 96.
std::vector<JSAMPLE> rowSamples(const SamplePicture& picture, std::uint32_t y) {
    const auto first = picture.samples.begin() + std::size_t{y} * picture.width * picture.channels;
    return {first, first + std::size_t{picture.width} * picture.channels};
}

}  // namespace

Bytes encodeJpeg(const SamplePicture& picture, const JpegRecipe& recipe) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The standard error manager prints the message and exits the process, so no call below needs
    // its result checked.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    // Given a null buffer, jpeg_mem_dest allocates one itself and enlarges it as needed. The final
    // pointer and size are stored only by jpeg_finish_compress, and jpeg_destroy_compress does not
    // free the buffer, hence the copy and std::free at the end.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = picture.width;
    info.image_height = picture.height;
    info.input_components = picture.channels;
    info.in_color_space = inputSpaceOf(picture.channels);
    applyRecipe(info, recipe);
    jpeg_start_compress(&info, TRUE);
    for (std::uint32_t y = 0; y < picture.height; ++y) {
        std::vector<JSAMPLE> row = rowSamples(picture, y);
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    Bytes encoded(buffer, buffer + size);
    std::free(buffer);
    return encoded;
}

namespace {

constexpr std::uint8_t kMarker = 0xFF;
// The code of a Huffman-coded progressive frame; an arithmetic-coded one has a different code, so
// withEmptyScans does not accept it.
constexpr std::uint8_t kStartOfProgressiveFrame = 0xC2;
constexpr std::uint8_t kStartOfScan = 0xDA;
constexpr std::uint8_t kEndOfImage = 0xD9;

bool isRestartMarker(std::uint8_t code) {
    return code >= 0xD0 && code <= 0xD7;
}

// The offset of the next marker after the entropy-coded data that starts at offset: data bytes
// 0xFF are followed by a stuffed 0, and restart markers belong to the data.
std::size_t endOfScanData(const Bytes& jpeg, std::size_t offset) {
    // In 12 FF 00 FF D0 34 FF D9 it passes the stuffed FF 00 and the restart marker FF D0 and
    // stops at offset 6. If no marker follows, it stops at the last byte, which ends the walk in
    // forEachMarker.
    while (offset + 1 < jpeg.size() && !(jpeg[offset] == kMarker && jpeg[offset + 1] != 0 &&
                                         !isRestartMarker(jpeg[offset + 1]))) {
        ++offset;
    }
    return offset;
}

// Calls visit(code, offset) for every marker segment of jpeg, in order, up to the end of image.
template <typename Visit>
void forEachMarker(const Bytes& jpeg, Visit visit) {
    // Skips the start-of-image marker, which has no length field.
    std::size_t offset = 2;
    while (offset + 3 < jpeg.size() && jpeg[offset] == kMarker && jpeg[offset + 1] != kEndOfImage) {
        const std::uint8_t code = jpeg[offset + 1];
        visit(code, offset);
        // The big-endian length counts its own two bytes but not the marker's, so the next segment
        // starts 2 + length further on. After a scan header come entropy-coded data of no stated
        // length, which have to be searched.
        const std::size_t length = std::size_t{jpeg[offset + 2]} << 8 | jpeg[offset + 3];
        offset += 2 + length;
        if (code == kStartOfScan) {
            offset = endOfScanData(jpeg, offset);
        }
    }
}

}  // namespace

std::size_t scanCountOf(const Bytes& jpeg) {
    std::size_t scans = 0;
    forEachMarker(jpeg, [&](std::uint8_t code, std::size_t) { scans += code == kStartOfScan; });
    return scans;
}

// Adds scans that consist of a header and no data, 10 bytes each, so 5000 of them add only 50000
// bytes. They name a component of the picture, whose id is read from the frame header.
Bytes withEmptyScans(const Bytes& progressiveJpeg, std::size_t extraScans) {
    std::uint8_t firstComponent = 0;
    forEachMarker(progressiveJpeg, [&](std::uint8_t code, std::size_t offset) {
        if (code == kStartOfProgressiveFrame) {
            // Length, precision, height, width, component count, then the first component's id.
            firstComponent = progressiveJpeg.at(offset + 10);
        }
    });
    // No component read means no progressive frame was found; libjpeg gives its components ids
    // other than 0.
    if (firstComponent == 0) {
        throw std::invalid_argument("not a progressive JPEG");
    }
    // One component, AC table 0, coefficients 1 to 63, no successive approximation.
    const Bytes emptyScan{kMarker, kStartOfScan, 0, 8, 1, firstComponent, 0x00, 1, 63, 0x00};
    // Drops the final two bytes, which must be the end-of-image marker as in encodeJpeg's output,
    // and puts the marker back after the new scans.
    Bytes jpeg(progressiveJpeg.begin(), progressiveJpeg.end() - 2);
    for (std::size_t i = 0; i < extraScans; ++i) {
        jpeg.insert(jpeg.end(), emptyScan.begin(), emptyScan.end());
    }
    jpeg.insert(jpeg.end(), {kMarker, kEndOfImage});
    return jpeg;
}

namespace {

// Samples per pixel; a palette picture has one, its colour index. RGB with alpha falls through to
// 4.
int channelsOf(int colourType) {
    switch (colourType) {
        case PNG_COLOR_TYPE_GRAY:
        case PNG_COLOR_TYPE_PALETTE:
            return 1;
        case PNG_COLOR_TYPE_GRAY_ALPHA:
            return 2;
        case PNG_COLOR_TYPE_RGB:
            return 3;
    }
    return 4;
}

// Samples of one row as PNG stores them: several to a byte below 8 bits, the most significant
// first; two bytes each, big-endian, at 16.
std::vector<png_byte> packRow(const SamplePicture& picture, std::uint32_t y, int bitDepth) {
    const std::size_t count = std::size_t{picture.width} * picture.channels;
    const std::size_t first = std::size_t{y} * count;
    // Rounds up to whole bytes: 10 samples of 1 bit take 2. The bytes start at zero, so the
    // samples can be merged in with |= and unused bits stay 0.
    std::vector<png_byte> packed((count * bitDepth + 7) / 8);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint16_t sample = picture.samples[first + i];
        if (bitDepth == 16) {
            packed[2 * i] = static_cast<png_byte>(sample >> 8);
            packed[2 * i + 1] = static_cast<png_byte>(sample & 0xFF);
            continue;
        }
        const std::size_t bit = i * bitDepth;
        // At 2 bits, sample 5 starts at bit 10, which is byte 1, and is shifted left by 8 - 2 - 2
        // = 4. A sample must fit in bitDepth bits, or it spills into its neighbours.
        const int shift = 8 - bitDepth - static_cast<int>(bit % 8);
        packed[bit / 8] |= static_cast<png_byte>(sample << shift);
    }
    return packed;
}

void appendToPicture(png_structp png, png_bytep data, std::size_t length) {
    auto* encoded = static_cast<Bytes*>(png_get_io_ptr(png));
    encoded->insert(encoded->end(), data, data + length);
}

// The bytes are already in the vector. A null flush function would make libpng use its own, which
// treats the io pointer as a FILE.
void flushNothing(png_structp) {}

// The header comes first because libpng consults its colour type for the chunks set later.
// Everything is only recorded in info until png_write_info writes it out.
void writePngHeader(png_structp png, png_infop info, const SamplePicture& picture,
                    const PngRecipe& recipe) {
    png_set_IHDR(png, info, picture.width, picture.height, recipe.bitDepth, recipe.colourType,
                 recipe.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!recipe.palette.empty()) {
        png_set_PLTE(png, info, recipe.palette.data(), static_cast<int>(recipe.palette.size()));
    }
    if (!recipe.paletteAlpha.empty()) {
        png_set_tRNS(png, info, recipe.paletteAlpha.data(),
                     static_cast<int>(recipe.paletteAlpha.size()), nullptr);
    }
    // Makes the colour of the top left pixel transparent wherever it occurs. Grey pictures use
    // only the gray field and RGB ones the other three, so both are filled.
    if (recipe.transparentColour) {
        png_color_16 colour{};
        colour.gray = picture.at(0, 0, 0);
        colour.red = picture.at(0, 0, 0);
        colour.green = picture.channels > 1 ? picture.at(0, 0, 1) : 0;
        colour.blue = picture.channels > 2 ? picture.at(0, 0, 2) : 0;
        png_set_tRNS(png, info, nullptr, 0, &colour);
    }
    png_write_info(png, info);
}

}  // namespace

Bytes encodePng(const SamplePicture& picture, const PngRecipe& recipe) {
    if (picture.channels != channelsOf(recipe.colourType)) {
        throw std::invalid_argument("the picture's channels do not fit the PNG colour type");
    }
    Bytes encoded;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &encoded, appendToPicture, flushNothing);
    writePngHeader(png, info, picture, recipe);
    std::vector<std::vector<png_byte>> rows;
    std::vector<png_bytep> rowPointers;
    rows.reserve(picture.height);
    rowPointers.reserve(picture.height);
    for (std::uint32_t y = 0; y < picture.height; ++y) {
        rows.push_back(packRow(picture, y, recipe.bitDepth));
    }
    for (std::vector<png_byte>& row : rows) {
        rowPointers.push_back(row.data());
    }
    png_write_image(png, rowPointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return encoded;
}

namespace {

struct ColourTableRelease {
    void operator()(ColorMapObject* colours) const { GifFreeMapObject(colours); }
};

using GifColourTable = std::unique_ptr<ColorMapObject, ColourTableRelease>;

// giflib makes tables only of a power of two colours, from 2 to 256; for 3 colours it returns
// null, which has the same effect as an empty list: no table is written.
GifColourTable makeColourTable(const std::vector<GifColorType>& colours) {
    if (colours.empty()) {
        return nullptr;
    }
    return GifColourTable(GifMakeMapObject(static_cast<int>(colours.size()), colours.data()));
}

// giflib takes a returned count other than length as a failed write.
int appendToGif(GifFileType* gif, const GifByteType* data, int length) {
    auto* encoded = static_cast<Bytes*>(gif->UserData);
    encoded->insert(encoded->end(), data, data + length);
    return length;
}

void check(int giflibResult) {
    if (giflibResult != GIF_OK) {
        throw std::runtime_error("giflib failed to encode the test picture");
    }
}

// The frame's rows in the order a GIF stores them: four passes when interlaced.
std::vector<int> storedRowOrder(const GifFrame& frame) {
    std::vector<int> rows;
    rows.reserve(static_cast<std::size_t>(frame.height));
    if (!frame.interlaced) {
        for (int row = 0; row < frame.height; ++row) {
            rows.push_back(row);
        }
        return rows;
    }
    constexpr std::array<std::pair<int, int>, 4> kPasses{{{0, 8}, {4, 8}, {2, 4}, {1, 2}}};
    for (const auto& [first, step] : kPasses) {
        for (int row = first; row < frame.height; row += step) {
            rows.push_back(row);
        }
    }
    return rows;
}

void writeFrame(GifFileType* gif, const GifFrame& frame) {
    GifColourTable local = makeColourTable(frame.localColours);
    check(EGifPutImageDesc(gif, frame.left, frame.top, frame.width, frame.height, frame.interlaced,
                           local.get()));
    for (const int row : storedRowOrder(frame)) {
        const auto rowStart = frame.indices.begin() + std::ptrdiff_t{row} * frame.width;
        std::vector<GifPixelType> line(rowStart, rowStart + frame.width);
        check(EGifPutLine(gif, line.data(), frame.width));
    }
}

// Declares colour index 1 transparent, with no delay. The block applies to the image after it, so
// encodeGif writes it before the frames, and it affects only the first.
void writeGraphicsControl(GifFileType* gif) {
    GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, 1};
    GifByteType block[4];
    EGifGCBToExtension(&control, block);
    check(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, sizeof block, block));
}

}  // namespace

Bytes encodeGif(const GifRecipe& recipe) {
    Bytes encoded;
    int error = 0;
    GifFileType* gif = EGifOpen(&encoded, appendToGif, &error);
    // Selects GIF89a, the version that has graphics control blocks; it must be set before the
    // screen descriptor, which writes the file's signature.
    EGifSetGifVersion(gif, true);
    GifColourTable global = makeColourTable(recipe.globalColours);
    check(EGifPutScreenDesc(gif, recipe.screenWidth, recipe.screenHeight, 8, recipe.backgroundIndex,
                            global.get()));
    if (recipe.graphicsControl) {
        writeGraphicsControl(gif);
    }
    for (const GifFrame& frame : recipe.frames) {
        writeFrame(gif, frame);
    }
    // Closing writes the trailer and frees gif, so encoded is complete only after this.
    check(EGifCloseFile(gif, &error));
    return encoded;
}

// The single frame is one pixel, so the file stays tiny however large a screen it announces. The
// format stores each side in 16 bits, so 65535 is the largest.
Bytes gifWithScreen(int width, int height) {
    return encodeGif({width,
                      height,
                      0,
                      {{0, 0, 0}, {255, 255, 255}},
                      false,
                      {GifFrame{0, 0, 1, 1, false, {}, {1}}}});
}
