/*
 * Draws single lines of text as one-colour bitmaps at a raster position. createTextFont has to run
 * before the first drawText, since the masks are made with the font it stores in fontHandle. Each
 * mask is built at a text's first use and then kept.
 */
#include "shell/text_overlay.h"

#include <GL/gl.h>

#include <string>
#include <unordered_map>

#include "shell/help_lines.h"
#include "shell/text_mask.h"

GLFont glFont;
platform::FontHandle fontHandle = nullptr;

namespace {

constexpr int kNormalWeight = 400;

// A line's mask depends only on its text: the help screen draws the same
// eighteen lines every frame.
const TextMask& maskOf(std::u16string_view text) {
    static std::unordered_map<std::u16string, TextMask> masks;
    const std::u16string key(text);
    auto found = masks.find(key);
    if (found == masks.end()) {
        // The reference returned stays valid as the map grows, because unordered_map does not move
        // its elements.
        found = masks.emplace(key, buildTextMask(platform::rasteriseLine(fontHandle, text))).first;
    }
    return found->second;
}

}  // namespace

// The handle is a global, not a member, so the end of any GLFont object deletes the font in use.
GLFont::~GLFont() {
    platform::deleteFont(fontHandle);
    fontHandle = nullptr;
}

void createTextFont() {
    // Every character the game draws is in the help lines, the sound-off
    // notice's too.
    static const std::u16string characters = [] {
        std::u16string text;
        for (const HelpLine& line : kHelpLines) {
            text += line.text;
        }
        return text;
    }();
    fontHandle =
        platform::createFont({glFont.height, glFont.width, kNormalWeight, glFont.italic,
                              glFont.underline, glFont.strikeOut, glFont.faceName, characters});
}

void drawText(const char16_t* text, std::int32_t count, float x, float y, float r, float g,
              float b) {
    GLboolean lighting = GL_FALSE;
    GLboolean texturing = GL_FALSE;
    glGetBooleanv(GL_LIGHTING, &lighting);
    glGetBooleanv(GL_TEXTURE_2D, &texturing);
    // This comes before the push, so the caller's matrix is not kept: after the pop the matrix is
    // identity.
    glLoadIdentity();
    glPushMatrix();
    glTranslatef(0.0f, 0.0f, -10.0f);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);

    const TextMask& mask =
        maskOf(std::u16string_view(text, count > 0 ? static_cast<std::size_t>(count) : 0));
    // glRasterPos2f captures the current colour, so the colour must be set before it.
    glColor3f(r, g, b);
    // Mask rows are padded to whole bytes only: a width of 10 takes 2 bytes, where the default
    // alignment would read 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glRasterPos2f(x, y);
    glBitmap(mask.width, mask.height, 0.0f, 0.0f, 0.0f, 0.0f, mask.bits.data());

    if (lighting != GL_FALSE) {
        glEnable(GL_LIGHTING);
    }
    if (texturing != GL_FALSE) {
        glEnable(GL_TEXTURE_2D);
    }
    // Depth testing is not saved like the other two states; it is on after every call.
    glEnable(GL_DEPTH_TEST);
    glPopMatrix();
}
