#include "assetlib/pictures/bmp_layout.h"

#include <algorithm>
#include <optional>

#include "tessork.h"

namespace {

// The file header (14 bytes) and the BITMAPINFOHEADER (40 bytes) after it.
constexpr std::size_t kFileHeaderLength = 14;
constexpr std::size_t kInfoHeaderLength = 40;
constexpr std::size_t kHeaderLength = kFileHeaderLength + kInfoHeaderLength;
constexpr std::size_t kPixelOffsetField = 10;
constexpr std::size_t kInfoHeaderLengthField = 14;
constexpr std::size_t kWidthField = 18;
constexpr std::size_t kHeightField = 22;
constexpr std::size_t kBitsPerPixelField = 28;
constexpr std::size_t kCompressionField = 30;
constexpr std::size_t kHorizontalResolutionField = 38;
constexpr std::size_t kVerticalResolutionField = 42;
constexpr std::size_t kBytesPerPixel = 3;
constexpr std::uint64_t kMaxPixelBytes = INT32_MAX;

std::uint32_t loadUnsigned32(std::span<const std::uint8_t> bmp, std::size_t offset) {
    return static_cast<std::uint32_t>(bmp[offset]) |
           static_cast<std::uint32_t>(bmp[offset + 1]) << 8 |
           static_cast<std::uint32_t>(bmp[offset + 2]) << 16 |
           static_cast<std::uint32_t>(bmp[offset + 3]) << 24;
}

std::int32_t loadSigned32(std::span<const std::uint8_t> bmp, std::size_t offset) {
    return static_cast<std::int32_t>(loadUnsigned32(bmp, offset));
}

int classify(std::span<const std::uint8_t> bmp) {
    if (bmp.size() < 2) {
        return TESSORK_BMP_MALFORMED;
    }
    if (bmp[0] != 'B' || bmp[1] != 'M') {
        return TESSORK_BMP_NOT_BMP;
    }
    if (bmp.size() < kHeaderLength) {
        return TESSORK_BMP_MALFORMED;
    }
    if (bmp[kBitsPerPixelField] != 24) {
        return TESSORK_BMP_NOT_24_BIT;
    }
    if (loadUnsigned32(bmp, kCompressionField) != 0) {
        return TESSORK_BMP_COMPRESSED;
    }
    return TESSORK_BMP_DONE;
}

// The first byte after both headers: pixels stored before it would be read from header bytes.
std::uint64_t endOfHeaders(std::span<const std::uint8_t> bmp) {
    const std::uint64_t infoHeaderLength = loadUnsigned32(bmp, kInfoHeaderLengthField);
    return kFileHeaderLength + std::max<std::uint64_t>(infoHeaderLength, kInfoHeaderLength);
}

// The pixel array the header announces, when it lies within the data after the headers and its
// decoded size stays within kMaxPixelBytes.
std::optional<BmpPixelArray> locatePixels(std::span<const std::uint8_t> bmp) {
    const std::int32_t width = loadSigned32(bmp, kWidthField);
    const std::int32_t height = loadSigned32(bmp, kHeightField);
    if (width < 0) {
        return std::nullopt;
    }
    BmpPixelArray pixels{};
    pixels.start = loadUnsigned32(bmp, kPixelOffsetField);
    pixels.width = static_cast<std::uint64_t>(width);
    pixels.topDown = height < 0;
    pixels.rowCount =
        static_cast<std::uint64_t>(pixels.topDown ? -static_cast<std::int64_t>(height) : height);
    pixels.rowStride = (pixels.width * kBytesPerPixel + 3) / 4 * 4;
    // The lowest height has no positive counterpart in 32 bits.
    if (pixels.rowCount > INT32_MAX || pixels.outputLength() > kMaxPixelBytes) {
        return std::nullopt;
    }
    // The last row needs no padding after it.
    const std::uint64_t stored = pixels.rowCount == 0 ? 0
                                                      : (pixels.rowCount - 1) * pixels.rowStride +
                                                            pixels.width * kBytesPerPixel;
    if (pixels.start < endOfHeaders(bmp) || pixels.start > bmp.size() ||
        stored > bmp.size() - pixels.start) {
        return std::nullopt;
    }
    return pixels;
}

}  // namespace

int readBmpHeader(std::span<const std::uint8_t> bmp, BmpHeader& header) {
    if (const int kind = classify(bmp); kind != TESSORK_BMP_DONE) {
        return kind;
    }
    const std::optional<BmpPixelArray> pixels = locatePixels(bmp);
    if (!pixels) {
        return TESSORK_BMP_MALFORMED;
    }
    header.pixels = *pixels;
    header.pixelOffset = loadSigned32(bmp, kPixelOffsetField);
    header.horizontalResolution = loadSigned32(bmp, kHorizontalResolutionField);
    header.verticalResolution = loadSigned32(bmp, kVerticalResolutionField);
    return TESSORK_BMP_DONE;
}

void copyBmpRows(std::span<const std::uint8_t> bmp, const BmpPixelArray& pixels,
                 std::uint8_t* out) {
    // Rows of no pixels take no bytes, so their count is not bounded by the data: walking them
    // would cost time for nothing.
    if (pixels.width == 0) {
        return;
    }
    for (std::uint64_t row = 0; row < pixels.rowCount; ++row) {
        const std::uint64_t storedRow = pixels.topDown ? pixels.rowCount - 1 - row : row;
        const std::uint8_t* in = bmp.data() + pixels.start + storedRow * pixels.rowStride;
        for (std::uint64_t x = 0; x < pixels.width; ++x, in += kBytesPerPixel) {
            *out++ = in[2];
            *out++ = in[1];
            *out++ = in[0];
        }
    }
}
