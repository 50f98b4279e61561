// Encoders for the pictures the decoding tests feed in. Each builds a file image in memory with
// the library that writes the format (libjpeg, libpng, giflib), so no picture file is kept with
// the tests. BMP pictures come from bmp_builder.h.
#pragma once

#include <cstdint>
#include <cstdio>  // jpeglib.h uses FILE without including it
#include <utility>
#include <vector>

#include <gif_lib.h>
#include <jpeglib.h>
#include <png.h>

#include "test_bytes.h"

// Samples of a picture, channel by channel within a pixel, the top row first.
struct SamplePicture {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int channels = 0;
    std::vector<std::uint16_t> samples;

    std::uint16_t at(std::uint32_t x, std::uint32_t y, int channel) const {
        return samples[(std::size_t{y} * width + x) * channels + channel];
    }
};

// Smooth ramps, a different one in each channel, from lowest to highest: the kind of picture a
// lossy coder keeps close, and in which a mirrored or shifted row stands out.
SamplePicture gradientPicture(std::uint32_t width, std::uint32_t height, int channels,
                              std::uint16_t lowest = 0, std::uint16_t highest = 255);

// Four flat 8-bit RGB quadrants: top left, top right, bottom left, bottom right.
SamplePicture quadrantPicture(std::uint32_t width, std::uint32_t height,
                              const std::vector<std::uint8_t>& fourColours);

struct JpegRecipe {
    J_COLOR_SPACE stored = JCS_YCbCr;
    // Horizontal and vertical sampling factor of each stored component.
    std::vector<std::pair<int, int>> sampling{{1, 1}, {1, 1}, {1, 1}};
    bool progressive = false;
    bool arithmetic = false;
    unsigned restartInterval = 0;  // in MCUs; 0 writes no restart markers
    bool adobeMarker = true;       // libjpeg writes one for RGB, CMYK and YCCK unless told not to
    int quality = 95;
};

// picture has 1 (grey), 3 (RGB) or 4 (CMYK) 8-bit channels.
Bytes encodeJpeg(const SamplePicture& picture, const JpegRecipe& recipe);

// The number of scans in a JPEG: its start-of-scan markers.
std::size_t scanCountOf(const Bytes& jpeg);

// The progressive JPEG with extraScans more scans before its end, each a header without data
// that names the first AC band of the first component once more: a few bytes each, which the
// decoder reads as a corrupt but harmless scan, and for each of which it passes over the picture.
Bytes withEmptyScans(const Bytes& progressiveJpeg, std::size_t extraScans);

struct PngRecipe {
    int colourType = PNG_COLOR_TYPE_RGB;
    int bitDepth = 8;
    bool interlaced = false;
    std::vector<png_color> palette;
    std::vector<png_byte> paletteAlpha;  // tRNS of a palette picture
    bool transparentColour = false;      // tRNS of a grey or RGB picture: the first pixel's colour
};

// picture has the channels of the colour type, samples of recipe.bitDepth bits.
Bytes encodePng(const SamplePicture& picture, const PngRecipe& recipe);

struct GifFrame {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool interlaced = false;
    std::vector<GifColorType> localColours;  // empty: the frame uses the global table
    std::vector<std::uint8_t> indices;       // width x height, the top row first
};

struct GifRecipe {
    int screenWidth = 0;
    int screenHeight = 0;
    int backgroundIndex = 0;
    std::vector<GifColorType> globalColours;  // a power of two entries, or none
    bool graphicsControl = false;             // a transparency extension before the first frame
    std::vector<GifFrame> frames;
};

Bytes encodeGif(const GifRecipe& recipe);

// A GIF whose screen of width x height pixels, black, holds one white pixel at its top left: a
// few dozen bytes, whatever the size.
Bytes gifWithScreen(int width, int height);
