// The game's icon: drawn at every size from the piece tiles, transparent
// where the grid has no cell, and written as PNG files that decode to the
// same pixels.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "icon_art.h"
#include "icon_files.h"
#include "piece_tile_art.h"
#include "png_file.h"

namespace {

struct Rgba {
    int r, g, b, a;
};

// Pixels are stored row by row with four bytes each: in an icon of size 16, pixel (3, 2) starts at
// (2 * 16 + 3) * 4 = 140. The coordinates are not checked, so they must lie inside the icon.
Rgba pixel(const IconPicture& icon, int x, int y) {
    const std::size_t offset = (static_cast<std::size_t>(y) * icon.size + x) * 4;
    return {icon.rgba[offset], icon.rgba[offset + 1], icon.rgba[offset + 2], icon.rgba[offset + 3]};
}

// The pixel at the centre of grid cell (column, row).
Rgba cellCentre(const IconPicture& icon, int column, int row) {
    // With an offset of 1 and cells of 5 pixels, column 2 is sampled at 1 + 10 + 2 = 13.
    const IconGrid grid = iconGrid(icon.size);
    return pixel(icon, grid.offset + column * grid.cellSize + grid.cellSize / 2,
                 grid.offset + row * grid.cellSize + grid.cellSize / 2);
}

double colourDistance(Rgba drawn, Colour expected) {
    const double dr = drawn.r / 255.0 - expected.r;
    const double dg = drawn.g / 255.0 - expected.g;
    const double db = drawn.b / 255.0 - expected.b;
    return std::sqrt(dr * dr + dg * dg + db * db);
}

class IconAtEverySize : public ::testing::TestWithParam<int> {};

TEST_P(IconAtEverySize, HasTheRequestedSquareSize) {
    const IconPicture icon = drawIcon(GetParam());
    EXPECT_EQ(icon.size, GetParam());
    EXPECT_EQ(icon.rgba.size(), static_cast<std::size_t>(GetParam() * GetParam() * 4));
}

TEST_P(IconAtEverySize, GridFillsTheIconInWholePixelsWithAThinBorder) {
    const IconGrid grid = iconGrid(GetParam());
    const int extent = grid.cellSize * kIconGridCells;
    // The cells are whole pixels, so the border may not divide evenly; hence at most the icon
    // size, not equal to it.
    EXPECT_LE(extent + 2 * grid.offset, GetParam());
    // At size 48 the grid must span at least 42 pixels.
    EXPECT_GE(extent, GetParam() * 7 / 8);
}

TEST_P(IconAtEverySize, EachCellShowsItsPieceTileOrNothing) {
    const IconPicture icon = drawIcon(GetParam());
    for (int row = 0; row < kIconGridCells; ++row) {
        for (int column = 0; column < kIconGridCells; ++column) {
            SCOPED_TRACE("cell " + std::to_string(column) + ", " + std::to_string(row));
            // The table is indexed by row first. A negative entry marks an empty cell and must not
            // reach the tile lookup below.
            const int type = kIconCells[row][column];
            const Rgba centre = cellCentre(icon, column, row);
            if (type < 0) {
                EXPECT_EQ(centre.a, 0);
                continue;
            }
            EXPECT_EQ(centre.a, 255);
            const Picture tile = pieceTilePicture(type);
            const Colour face = tile.at(kPieceTileSize / 2, kPieceTileSize / 2);
            // The icon shows the tile at another scale, so the colours need only be close.
            EXPECT_LT(colourDistance(centre, face), 0.12);
        }
    }
}

TEST_P(IconAtEverySize, PngDecodesToTheDrawnPixels) {
    const IconPicture icon = drawIcon(GetParam());
    const std::vector<std::uint8_t> file = encodePng(icon);
    png_image image{};
    // The version has to be set before libpng's simplified reader is called, or it refuses the
    // image.
    image.version = PNG_IMAGE_VERSION;
    ASSERT_NE(png_image_begin_read_from_memory(&image, file.data(), file.size()), 0);
    EXPECT_EQ(image.width, static_cast<png_uint_32>(GetParam()));
    EXPECT_EQ(image.height, static_cast<png_uint_32>(GetParam()));
    // This must come before the format is overwritten: afterwards the alpha flag would be set
    // whatever the file holds.
    EXPECT_NE(image.format & PNG_FORMAT_FLAG_ALPHA, 0U);
    // Choosing the output format comes before sizing the buffer, because PNG_IMAGE_SIZE is
    // computed from it.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> decoded(PNG_IMAGE_SIZE(image));
    ASSERT_NE(png_image_finish_read(&image, nullptr, decoded.data(), 0, nullptr), 0);
    // PNG is lossless, so the bytes must match exactly.
    EXPECT_EQ(decoded, icon.rgba);
}

INSTANTIATE_TEST_SUITE_P(Sizes, IconAtEverySize, ::testing::ValuesIn(kIconSizes));

TEST(IconFiles, OneFileForEverySizeNamedAfterIt) {
    // One folder per process: other builds may run this test at the same time.
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) /
                                      ("calvex_icon_files-" + std::to_string(::getpid()));
    // Clears leftovers, so that only files written by this run can satisfy the checks.
    std::filesystem::remove_all(dir);
    writeIconFiles(dir);
    for (const int size : kIconSizes) {
        const auto path = dir / ("calvex-" + std::to_string(size) + ".png");
        std::ifstream in(path, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                              std::istreambuf_iterator<char>()};
        // A file that is missing reads as empty and fails here too.
        EXPECT_EQ(bytes, encodePng(drawIcon(size))) << path;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
