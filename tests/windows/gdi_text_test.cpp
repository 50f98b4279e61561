// The win32 port's text: GDI renders a line in the game's font and the bits
// read back with GetDIBits come out as a raster of the line's extent, top
// row first, with the ink where the characters are.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "shell/frame/text_overlay.h"
#include "shell/platform/platform.h"

namespace {

class GdiText : public testing::Test {
  protected:
    GdiText()
        : font_(platform::createFont(
              {glFont.height, glFont.width, 400, false, false, false, glFont.faceName})) {}
    ~GdiText() override { platform::deleteFont(font_); }

    platform::LineRaster line(std::u16string_view text) const {
        return platform::rasteriseLine(font_, text);
    }

    platform::FontHandle font_;
};

int inkIn(const platform::LineRaster& line) {
    return std::accumulate(line.pixels.begin(), line.pixels.end(), 0);
}

// How many rows from the top the first ink is.
int firstInkedRow(const platform::LineRaster& line) {
    for (int y = 0; y < line.height; ++y) {
        const auto row = line.pixels.begin() + y * line.width;
        if (std::find(row, row + line.width, 1) != row + line.width) {
            return y;
        }
    }
    return line.height;
}

TEST_F(GdiText, TheGameFontExists) {
    EXPECT_NE(font_, nullptr);
}

TEST_F(GdiText, ALineIsAsHighAsTheFontAndHasInk) {
    const platform::LineRaster raster = line(u"操作说明:");
    EXPECT_GE(raster.height, 14);
    EXPECT_LE(raster.height, 20);
    EXPECT_GT(raster.width, 4 * 10);
    ASSERT_EQ(raster.pixels.size(), static_cast<std::size_t>(raster.width * raster.height));
    EXPECT_TRUE(std::all_of(raster.pixels.begin(), raster.pixels.end(),
                            [](std::uint8_t pixel) { return pixel <= 1; }));
    const int ink = inkIn(raster);
    EXPECT_GT(ink, 0);
    // Text on an opaque background: the ink is a part of the line, never all.
    EXPECT_LT(ink, raster.width * raster.height / 2);
}

TEST_F(GdiText, MoreCharactersMakeAWiderLine) {
    EXPECT_GT(line(u"ESC 键--菜单").width, line(u"ESC").width);
    EXPECT_GT(inkIn(line(u"ESC 键--菜单")), inkIn(line(u"ESC")));
}

// An underscore sits at the bottom of its line and a macron-like dash near
// the middle: rows that came back upside down would put them the other way.
TEST_F(GdiText, RowsComeTopFirst) {
    const platform::LineRaster low = line(u"___");
    const platform::LineRaster high = line(u"\u00AF\u00AF\u00AF");
    ASSERT_GT(inkIn(low), 0);
    ASSERT_GT(inkIn(high), 0);
    EXPECT_GT(firstInkedRow(low), firstInkedRow(high));
    EXPECT_GT(firstInkedRow(low), low.height / 2);
}

TEST_F(GdiText, AnEmptyLineOrNoFontIsAnEmptyRaster) {
    EXPECT_TRUE(line(u"").pixels.empty());
    const platform::LineRaster none = platform::rasteriseLine(nullptr, u"ESC");
    EXPECT_EQ(none.width, 0);
    EXPECT_EQ(none.height, 0);
}

}  // namespace
