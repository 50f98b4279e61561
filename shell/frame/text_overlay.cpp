#include "shell/frame/text_overlay.h"

#include <GL/gl.h>

#include <array>
#include <map>

#include "shell/frame/play_overlay.h"
#include "shell/frame/scene_layout.h"
#include "shell/frame/text_mask_cache.h"

GLFont glFont;
platform::FontHandle fontHandle = nullptr;

namespace {

constexpr int kNormalWeight = 400;

// Every character the game draws: the overlay's texts, which hold every
// line of every screen but the pictures.
const std::u16string& drawnCharacters() {
    static const std::u16string characters = overlayCharacters();
    return characters;
}

platform::FontHandle createFontOfHeight(int height) {
    return platform::createFont({height, glFont.width, kNormalWeight, glFont.italic,
                                 glFont.underline, glFont.strikeOut, glFont.faceName,
                                 drawnCharacters()});
}

// The fonts of the heights drawn at the scene's current scale other than the
// game's own font, made from the same parameters as they are first needed
// and all let go when the scale changes.
class ScaledFonts {
  public:
    ~ScaledFonts() { clear(); }

    platform::FontHandle ofHeight(int height) {
        auto found = fonts_.find(height);
        if (found == fonts_.end()) {
            found = fonts_.emplace(height, createFontOfHeight(height)).first;
        }
        return found->second;
    }

    void clear() {
        for (const auto& [height, font] : fonts_) {
            platform::deleteFont(font);
        }
        fonts_.clear();
    }

  private:
    std::map<int, platform::FontHandle> fonts_;
};

ScaledFonts scaledFonts;

double textScale = 1.0;

// Indexed by TextSize: the character heights at 800 x 600.
constexpr std::array<int, kTextSizeCount> kPixelHeights = {14, 20, 28, 48};

std::size_t indexOf(TextSize size) {
    return static_cast<std::size_t>(size);
}

int fontHeightOf(TextSize size) {
    return scaledFontHeight(-kPixelHeights[indexOf(size)], textScale);
}

platform::FontHandle fontOfHeight(int height) {
    return height == glFont.height ? fontHandle : scaledFonts.ofHeight(height);
}

TextMaskCache::Rasteriser rasteriser() {
    return [](int height, std::u16string_view text) {
        return platform::rasteriseLine(fontOfHeight(height), text);
    };
}

// A cache for each size, so that sizes drawn in one frame keep their masks.
std::array<TextMaskCache, kTextSizeCount> masks = {
    TextMaskCache(rasteriser()), TextMaskCache(rasteriser()), TextMaskCache(rasteriser()),
    TextMaskCache(rasteriser())};

}  // namespace

GLFont::~GLFont() {
    platform::deleteFont(fontHandle);
    fontHandle = nullptr;
}

void createTextFont() {
    fontHandle = createFontOfHeight(glFont.height);
}

void setTextScale(double scale) {
    if (scale != textScale) {
        scaledFonts.clear();
        textScale = scale;
    }
}

int pixelHeightOf(TextSize size) {
    return kPixelHeights[indexOf(size)];
}

void drawText(const char16_t* text, std::int32_t count, float x, float y, float r, float g,
              float b) {
    drawTextLine(std::u16string_view(text, count > 0 ? static_cast<std::size_t>(count) : 0), x, y,
                 r, g, b, TextSize::body);
}

void drawTextLine(std::u16string_view text, float x, float y, float r, float g, float b,
                  TextSize size, TextAnchor anchor) {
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

    const TextMask& mask = masks[indexOf(size)].maskOf(fontHeightOf(size), text);
    // A centred line moves left by half its width, in whole pixels.
    const int halfWidth = mask.lineWidth / 2;
    const float originX = anchor == TextAnchor::centre ? static_cast<float>(halfWidth) : 0.0f;
    glColor3f(r, g, b);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glRasterPos2f(x, y);
    glBitmap(mask.width, mask.height, originX, 0.0f, 0.0f, 0.0f, mask.bits.data());

    if (lighting != GL_FALSE) {
        glEnable(GL_LIGHTING);
    }
    if (texturing != GL_FALSE) {
        glEnable(GL_TEXTURE_2D);
    }
    glEnable(GL_DEPTH_TEST);
    glPopMatrix();
}
