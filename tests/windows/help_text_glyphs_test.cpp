// The text of the frames in the game's own font, in whatever Wine prefix
// the test runs in: every character of every help line, notice, card and
// panel is drawn with a glyph of its own, not with the empty square that a
// face draws for a character it lacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "shell/frame/play_overlay.h"
#include "shell/frame/text_overlay.h"
#include "shell/platform/platform.h"

namespace {

bool hasInk(const platform::LineRaster& raster) {
    return std::find(raster.pixels.begin(), raster.pixels.end(), 1) != raster.pixels.end();
}

std::string codePoints(const std::u16string& characters) {
    std::string text;
    for (const char16_t character : characters) {
        char point[12];
        std::snprintf(point, sizeof point, "U+%04X ", static_cast<unsigned>(character));
        text += point;
    }
    return text;
}

platform::LineRaster glyphOf(char16_t character) {
    return platform::rasteriseLine(fontHandle, std::u16string_view(&character, 1));
}

TEST(HelpTextGlyphs, EveryCharacterTheFramesDrawHasAGlyphOfItsOwn) {
    if (fontHandle == nullptr) {
        createTextFont();
    }
    ASSERT_NE(fontHandle, nullptr);
    // A noncharacter, which no face maps: what the face draws for one it lacks.
    const platform::LineRaster missing = glyphOf(u'\uFFFF');
    std::u16string lacking;
    for (const char16_t character : overlayCharacters()) {
        const platform::LineRaster glyph = glyphOf(character);
        const bool drawn = character == u' ' || (hasInk(glyph) && glyph.pixels != missing.pixels);
        if (!drawn && lacking.find(character) == std::u16string::npos) {
            lacking += character;
        }
    }
    EXPECT_EQ(lacking.size(), 0U) << "characters drawn as the missing glyph, or not at all: "
                                  << codePoints(lacking);
}

}  // namespace
