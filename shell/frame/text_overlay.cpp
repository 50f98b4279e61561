#include "shell/frame/text_overlay.h"

#include <GL/gl.h>

#include "shell/frame/help_lines.h"
#include "shell/frame/play_overlay.h"
#include "shell/frame/scene_layout.h"
#include "shell/frame/text_mask_cache.h"

GLFont glFont;
platform::FontHandle fontHandle = nullptr;

namespace {

constexpr int kNormalWeight = 400;

// Every character the game draws is in the help lines (the sound-off
// notice's too) or the overlay's texts.
const std::u16string& drawnCharacters() {
    static const std::u16string characters = [] {
        std::u16string text = overlayCharacters();
        for (const HelpLine& line : helpLines()) {
            text += line.text;
        }
        return text;
    }();
    return characters;
}

platform::FontHandle createFontOfHeight(int height) {
    return platform::createFont({height, glFont.width, kNormalWeight, glFont.italic,
                                 glFont.underline, glFont.strikeOut, glFont.faceName,
                                 drawnCharacters()});
}

// The font of the scene's current scale when that is not the game's own
// size, made from the same parameters; replaced when the scale changes.
class ScaledFont {
  public:
    ~ScaledFont() { platform::deleteFont(font_); }

    platform::FontHandle ofHeight(int height) {
        if (height != height_) {
            platform::deleteFont(font_);
            font_ = createFontOfHeight(height);
            height_ = height;
        }
        return font_;
    }

  private:
    int height_ = 0;
    platform::FontHandle font_ = nullptr;
};

ScaledFont scaledFont;

int drawnFontHeight = glFont.height;

platform::FontHandle fontOfHeight(int height) {
    return height == glFont.height ? fontHandle : scaledFont.ofHeight(height);
}

TextMaskCache masks([](int height, std::u16string_view text) {
    return platform::rasteriseLine(fontOfHeight(height), text);
});

}  // namespace

GLFont::~GLFont() {
    platform::deleteFont(fontHandle);
    fontHandle = nullptr;
}

void createTextFont() {
    fontHandle = createFontOfHeight(glFont.height);
}

void setTextScale(double scale) {
    drawnFontHeight = scaledFontHeight(glFont.height, scale);
}

void drawText(const char16_t* text, std::int32_t count, float x, float y, float r, float g,
              float b) {
    GLboolean lighting = GL_FALSE;
    GLboolean texturing = GL_FALSE;
    glGetBooleanv(GL_LIGHTING, &lighting);
    glGetBooleanv(GL_TEXTURE_2D, &texturing);
    glLoadIdentity();
    glPushMatrix();
    glTranslatef(0.0f, 0.0f, -10.0f);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);

    const TextMask& mask =
        masks.maskOf(drawnFontHeight,
                     std::u16string_view(text, count > 0 ? static_cast<std::size_t>(count) : 0));
    glColor3f(r, g, b);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glRasterPos2f(x, y);
    glBitmap(mask.width, mask.height, 0.0f, 0.0f, 0.0f, 0.0f, mask.bits.data());

    if (lighting != GL_FALSE) {
        glEnable(GL_LIGHTING);
    }
    if (texturing != GL_FALSE) {
        glEnable(GL_TEXTURE_2D);
    }
    glEnable(GL_DEPTH_TEST);
    glPopMatrix();
}
