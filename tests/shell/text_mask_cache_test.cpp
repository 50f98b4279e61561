// Masks are rasterised once per line and size: drawing the same lines again
// rasterises nothing, a new size rasterises each line once more.
#include "shell/frame/text_mask_cache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Rasterisation {
    int fontHeight;
    std::u16string text;
    bool operator==(const Rasterisation&) const = default;
};

// A rasteriser that records its calls and draws a line as wide as its text
// and as high as the font.
class CacheWithLog : public testing::Test {
  protected:
    std::vector<Rasterisation> calls;
    TextMaskCache cache{[this](int fontHeight, std::u16string_view text) {
        calls.push_back({fontHeight, std::u16string(text)});
        const int height = fontHeight < 0 ? -fontHeight : fontHeight;
        const int width = static_cast<int>(text.size());
        return platform::LineRaster{width, height,
                                    std::vector<std::uint8_t>(std::size_t(width * height), 1)};
    }};
};

TEST_F(CacheWithLog, RasterisesEachLineOncePerSize) {
    for (int frame = 0; frame < 3; ++frame) {
        cache.maskOf(-14, u"Blokrin");
        cache.maskOf(-14, u"ESC");
    }
    EXPECT_EQ(calls, (std::vector<Rasterisation>{{-14, u"Blokrin"}, {-14, u"ESC"}}));
}

TEST_F(CacheWithLog, ANewSizeRasterisesAgainAtThatSize) {
    cache.maskOf(-14, u"Blokrin");
    const TextMask& scaled = cache.maskOf(-28, u"Blokrin");
    EXPECT_EQ(scaled.height, 28);
    cache.maskOf(-28, u"Blokrin");
    cache.maskOf(-14, u"Blokrin");
    EXPECT_EQ(calls, (std::vector<Rasterisation>{
                         {-14, u"Blokrin"}, {-28, u"Blokrin"}, {-14, u"Blokrin"}}));
}

TEST_F(CacheWithLog, LinesWithoutEndKeepTheCacheBounded) {
    cache.maskOf(-14, u"Blokrin");
    for (std::size_t second = 0; second < TextMaskCache::kMaskLimit; ++second) {
        cache.maskOf(-14, u"0:" + std::u16string(second + 1, u'0'));
    }
    calls.clear();
    cache.maskOf(-14, u"Blokrin");
    EXPECT_EQ(calls, (std::vector<Rasterisation>{{-14, u"Blokrin"}}))
        << "past the limit the first line was dropped with the rest";
}

TEST_F(CacheWithLog, TheMaskIsTheRasterisedLine) {
    const TextMask& mask = cache.maskOf(-14, u"Blokrin");
    EXPECT_EQ(mask.width, 32);
    EXPECT_EQ(mask.height, 14);
    EXPECT_EQ(mask.bits.size(), 32u * 14u / 8u);
    EXPECT_EQ(mask.bits[0], 0xFE);  // seven pixels lit, the rest of the row dark
}

}  // namespace
