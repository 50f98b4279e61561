// Lines of text drawn as OpenGL bitmaps in the game's one font: pixel-exact
// at the font's size scaled with the scene, in any colour, over whatever the
// frame holds.
#pragma once

#include <cstdint>
#include <string_view>

#include "shell/platform/platform.h"

// The parameters of the game's font, fixed for the whole run. Its destructor
// deletes the font made from it, at the program's exit.
class GLFont {
  public:
    virtual ~GLFont();

    const std::int32_t height = -14;  // character height in pixels
    const std::int32_t width = 0;     // matched to the height
    const bool italic = false;
    const bool underline = false;
    const bool strikeOut = false;
    const char16_t* const faceName = u"Terminal";
};

extern GLFont glFont;
extern platform::FontHandle fontHandle;

// Makes fontHandle from glFont; called once, first thing at start-up.
void createTextFont();

// Text is drawn at glFont's size times the scale of the scene (1 at 800 x
// 600): each line is rasterised again at the new size, so it stays sharp.
void setTextScale(double scale);

// Draws the first `count` UTF-16 units of `text` with the line's lower left
// corner at (x, y) on the plane 10 units in front of the eye, in (r, g, b).
// Needs the current context and model-view as the current matrix mode.
// Afterwards the model-view is the identity, the colour is (r, g, b), the
// unpack alignment is 1, lighting and texturing are as they were and the
// depth test is on.
void drawText(const char16_t* text, std::int32_t count, float x, float y, float r, float g,
              float b);

// The sizes of the game's text, as character heights in pixels at 800 x
// 600; each scales with the scene as glFont's own height (the body) does.
enum class TextSize : std::uint8_t { body, note, large, title };
inline constexpr int kTextSizeCount = 4;
int pixelHeightOf(TextSize size);

// Where a line stands against its x: its left end, or its middle.
enum class TextAnchor : std::uint8_t { left, centre };

// drawText at a size, with the line's left end or its middle at x, and the
// bottom of the line at y, as drawText leaves things.
void drawTextLine(std::u16string_view text, float x, float y, float r, float g, float b,
                  TextSize size, TextAnchor anchor = TextAnchor::left);
