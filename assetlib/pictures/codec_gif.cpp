// GIF through giflib: the first frame, drawn at its place on the logical screen. The screen
// around the frame takes the background colour (black without a global colour table); the
// transparent index is not applied, like alpha elsewhere, so every pixel shows its table colour.
// A frame reaching past the screen widens the picture to hold it whole.
#include "assetlib/pictures/codec_formats.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include <gif_lib.h>

namespace {

struct ByteSource {
    std::span<const std::uint8_t> remaining;
};

struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

using GifFile = std::unique_ptr<GifFileType, GifCloser>;

// Every index a GIF row can hold; indices past the colour table show black.
using Palette = std::array<GifColorType, 256>;

struct RowPass {
    int firstRow;
    int step;
};

constexpr std::array<RowPass, 1> kSequentialRows{{{0, 1}}};
constexpr std::array<RowPass, 4> kInterlacedRows{{{0, 8}, {4, 8}, {2, 4}, {1, 2}}};

int readFromMemory(GifFileType* gif, GifByteType* out, int length) {
    auto* source = static_cast<ByteSource*>(gif->UserData);
    const std::size_t count = std::min(static_cast<std::size_t>(length), source->remaining.size());
    std::memcpy(out, source->remaining.data(), count);
    source->remaining = source->remaining.subspan(count);
    return static_cast<int>(count);
}

bool skipExtension(GifFileType& gif) {
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(&gif, &code, &block) == GIF_ERROR) {
        return false;
    }
    while (block != nullptr) {
        if (DGifGetExtensionNext(&gif, &block) == GIF_ERROR) {
            return false;
        }
    }
    return true;
}

// Reads up to the first frame's descriptor, past any extensions. False when the file ends first.
bool findFirstFrame(GifFileType& gif) {
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    while (DGifGetRecordType(&gif, &record) == GIF_OK) {
        if (record == IMAGE_DESC_RECORD_TYPE) {
            return DGifGetImageDesc(&gif) == GIF_OK;
        }
        if (record != EXTENSION_RECORD_TYPE || !skipExtension(gif)) {
            return false;
        }
    }
    return false;
}

Palette paletteOf(const ColorMapObject& colours) {
    Palette palette{};
    const int count = std::clamp(colours.ColorCount, 0, static_cast<int>(palette.size()));
    std::copy_n(colours.Colors, count, palette.begin());
    return palette;
}

void paintRun(const GifColorType& colour, std::uint8_t* rgb, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i, rgb += kBytesPerPixel) {
        rgb[0] = colour.Red;
        rgb[1] = colour.Green;
        rgb[2] = colour.Blue;
    }
}

// One row painted, then copied: a screen may hold hundreds of millions of pixels.
void paintBackground(const GifFileType& gif, PictureCanvas& canvas) {
    GifColorType background{0, 0, 0};
    if (gif.SColorMap != nullptr && gif.SBackGroundColor < gif.SColorMap->ColorCount) {
        background = gif.SColorMap->Colors[gif.SBackGroundColor];
    }
    std::uint8_t* firstRow = canvas.row(0);
    paintRun(background, firstRow, canvas.width());
    const std::size_t rowLength = std::size_t{canvas.width()} * kBytesPerPixel;
    for (std::uint32_t y = 1; y < canvas.height(); ++y) {
        std::memcpy(canvas.row(y), firstRow, rowLength);
    }
}

void paintIndices(const std::vector<GifPixelType>& indices, const Palette& palette,
                  std::uint8_t* rgb) {
    for (const GifPixelType index : indices) {
        const GifColorType& colour = palette[index];
        *rgb++ = colour.Red;
        *rgb++ = colour.Green;
        *rgb++ = colour.Blue;
    }
}

bool readFrameRows(GifFileType& gif, const Palette& palette, PictureCanvas& canvas) {
    const GifImageDesc& frame = gif.Image;
    // A frame without columns leaves the screen as it is.
    if (frame.Width == 0) {
        return true;
    }
    std::vector<GifPixelType> indices(frame.Width);
    const std::span<const RowPass> passes =
        frame.Interlace ? std::span<const RowPass>(kInterlacedRows) : kSequentialRows;
    for (const RowPass pass : passes) {
        for (int row = pass.firstRow; row < frame.Height; row += pass.step) {
            if (DGifGetLine(&gif, indices.data(), frame.Width) == GIF_ERROR) {
                return false;
            }
            const std::size_t left = static_cast<std::size_t>(frame.Left) * kBytesPerPixel;
            paintIndices(indices, palette, canvas.row(frame.Top + row) + left);
        }
    }
    return true;
}

}  // namespace

bool decodeGif(std::span<const std::uint8_t> encoded, PictureCanvas& canvas) {
    ByteSource source{encoded};
    int error = 0;
    GifFile gif{DGifOpen(&source, readFromMemory, &error)};
    if (gif == nullptr || !findFirstFrame(*gif)) {
        return false;
    }
    const GifImageDesc& frame = gif->Image;
    const ColorMapObject* colours = frame.ColorMap != nullptr ? frame.ColorMap : gif->SColorMap;
    if (colours == nullptr) {
        return false;
    }
    const int width = std::max(gif->SWidth, frame.Left + frame.Width);
    const int height = std::max(gif->SHeight, frame.Top + frame.Height);
    if (!canvas.reserve(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height))) {
        return false;
    }
    paintBackground(*gif, canvas);
    return readFrameRows(*gif, paletteOf(*colours), canvas);
}
