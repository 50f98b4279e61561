/*
 * Composes a message box as an array of pixels in memory. The layout is worked out first from the
 * sizes of the text rasters, which fixes the picture's size and the rectangles of icon, text and
 * button; only then is the pixel array allocated and painted through a small clipping canvas. The
 * rectangles stay in the picture, so the button can later be recoloured in place without drawing
 * the rest again.
 */
#include "message_box_picture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace sdl2 {

namespace {

constexpr int kMargin = 16;
constexpr int kIconGap = 12;
constexpr int kLineGap = 4;
constexpr int kButtonWidth = 88;
constexpr int kButtonHeight = 28;
constexpr int kButtonGap = 16;
constexpr int kBottomMargin = 12;
constexpr int kMinimumWidth = 240;

// Draws into a picture it only refers to: the picture must outlive it and have its pixels
// allocated to width x height before the first call. Single pixels outside the picture are
// dropped, so shapes need no clipping of their own.
class Canvas {
  public:
    explicit Canvas(MessageBoxPicture& picture) : picture_(picture) {}

    void put(int x, int y, std::uint32_t colour) {
        if (x >= 0 && y >= 0 && x < picture_.width && y < picture_.height) {
            picture_.pixels[static_cast<std::size_t>(y) * picture_.width + x] = colour;
        }
    }

    // Mixes colour over the pixel by coverage 0..1.
    void blend(int x, int y, std::uint32_t colour, double coverage) {
        if (x < 0 || y < 0 || x >= picture_.width || y >= picture_.height || coverage <= 0) {
            return;
        }
        std::uint32_t& pixel = picture_.pixels[static_cast<std::size_t>(y) * picture_.width + x];
        std::uint32_t mixed = 0xFF000000;
        // Blue, green and red are mixed in turn, and the result is always opaque. A channel of 255
        // over 30 at coverage 0.5 gives 142.5, rounded to 143.
        for (int shift = 0; shift <= 16; shift += 8) {
            const double over = (colour >> shift) & 0xFFU;
            const double under = (pixel >> shift) & 0xFFU;
            const auto channel = static_cast<std::uint32_t>(
                std::lround(under + (over - under) * std::min(coverage, 1.0)));
            mixed |= channel << shift;
        }
        pixel = mixed;
    }

    void fill(const BoxRect& rect, std::uint32_t colour) {
        for (int y = rect.y; y < rect.y + rect.height; ++y) {
            for (int x = rect.x; x < rect.x + rect.width; ++x) {
                put(x, y, colour);
            }
        }
    }

    // A border one pixel thick, drawn just inside the rectangle.
    void frame(const BoxRect& rect, std::uint32_t colour) {
        for (int x = rect.x; x < rect.x + rect.width; ++x) {
            put(x, rect.y, colour);
            put(x, rect.y + rect.height - 1, colour);
        }
        for (int y = rect.y; y < rect.y + rect.height; ++y) {
            put(rect.x, y, colour);
            put(rect.x + rect.width - 1, y, colour);
        }
    }

    // Zero pixels are skipped, so what lies behind the text shows through.
    void stamp(const platform::LineRaster& line, int left, int top, std::uint32_t colour) {
        for (int y = 0; y < line.height; ++y) {
            for (int x = 0; x < line.width; ++x) {
                if (line.pixels[static_cast<std::size_t>(y) * line.width + x] != 0) {
                    put(left + x, top + y, colour);
                }
            }
        }
    }

  private:
    MessageBoxPicture& picture_;
};

// Coverage of a pixel by a shape given as a signed distance (negative
// inside), with a one-pixel soft edge.
double coverageOf(double distance) {
    // Half a pixel inside or deeper gives 1, on the edge 0.5, half a pixel outside or farther 0.
    return std::clamp(0.5 - distance, 0.0, 1.0);
}

// Measures to the nearest point of the bar's centre line, which stops one radius short of each
// end, and so rounds the ends. The bar must be at least as tall as it is wide, or the clamp's
// limits would cross.
double distanceToRoundedBar(double x, double y, double left, double top, double right,
                            double bottom) {
    const double radius = (right - left) / 2;
    const double centreX = (left + right) / 2;
    const double clampedY = std::clamp(y, top + radius, bottom - radius);
    return std::hypot(x - centreX, y - clampedY) - radius;
}

// A blue disc with a white "i": the dot and the stem.
void drawInformationIcon(Canvas& canvas, const BoxRect& at) {
    const double centre = kIconSize / 2.0;
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            // Distances are taken from the pixel's centre. The disc's radius is half a pixel less
            // than half the icon, which leaves its soft edge room inside the square.
            const double px = x + 0.5;
            const double py = y + 0.5;
            const double disc = std::hypot(px - centre, py - centre) - (centre - 0.5);
            canvas.blend(at.x + x, at.y + y, kIconBlue, coverageOf(disc));
            const double dot = std::hypot(px - centre, py - 9.5) - 2.6;
            const double stem = distanceToRoundedBar(px, py, centre - 2.4, 14, centre + 2.4, 25.5);
            // The smaller of two distances is the distance to both shapes joined. White goes on
            // after the blue, since it mixes with what is already there.
            canvas.blend(at.x + x, at.y + y, 0xFFFFFFFF, coverageOf(std::min(dot, stem)));
        }
    }
}

int textWidth(const std::vector<platform::LineRaster>& lines) {
    int width = 0;
    for (const auto& line : lines) {
        width = std::max(width, line.width);
    }
    return width;
}

int textHeight(const std::vector<platform::LineRaster>& lines) {
    int height = 0;
    for (const auto& line : lines) {
        height += line.height;
    }
    // Gaps lie between lines only: three lines of 15 take 45 + 8 = 53. The cast comes before the
    // subtraction so that no lines give 0 rather than an unsigned wrap.
    return height + kLineGap * std::max(0, static_cast<int>(lines.size()) - 1);
}

// Places the icon, the text block and the button, and sizes the picture.
void layOut(MessageBoxPicture& picture, const std::vector<platform::LineRaster>& lines) {
    const int contentHeight = std::max(kIconSize, textHeight(lines));
    picture.icon = {kMargin, kMargin + (contentHeight - kIconSize) / 2, kIconSize, kIconSize};
    picture.text = {kMargin + kIconSize + kIconGap,
                    kMargin + (contentHeight - textHeight(lines)) / 2, textWidth(lines),
                    textHeight(lines)};
    picture.width = std::max(kMinimumWidth, picture.text.x + picture.text.width + kMargin);
    const int buttonTop = kMargin + contentHeight + kButtonGap;
    picture.button = {(picture.width - kButtonWidth) / 2, buttonTop, kButtonWidth, kButtonHeight};
    picture.height = buttonTop + kButtonHeight + kBottomMargin;
}

// The default button: face, a blue frame, the label centred.
void drawButton(Canvas& canvas, const BoxRect& button, const platform::LineRaster& label) {
    canvas.fill(button, kButtonFace);
    canvas.frame(button, kButtonFrame);
    // A second frame one pixel further in makes the border two pixels thick.
    canvas.frame({button.x + 1, button.y + 1, button.width - 2, button.height - 2}, kButtonFrame);
    canvas.stamp(label, button.x + (button.width - label.width) / 2,
                 button.y + (button.height - label.height) / 2, kBoxInk);
}

}  // namespace

bool BoxRect::contains(int px, int py) const {
    // The right and bottom edges are outside, so a button at x = 94 and 88 wide ends with column
    // 181.
    return px >= x && py >= y && px < x + width && py < y + height;
}

MessageBoxPicture drawMessageBoxPicture(const std::vector<platform::LineRaster>& lines,
                                        const platform::LineRaster& okLabel) {
    MessageBoxPicture picture;
    layOut(picture, lines);
    // The size is known only after layOut, and drawing indexes into this array.
    picture.pixels.assign(static_cast<std::size_t>(picture.width) * picture.height, kBoxBackground);
    Canvas canvas(picture);
    drawInformationIcon(canvas, picture.icon);
    int top = picture.text.y;
    for (const auto& line : lines) {
        canvas.stamp(line, picture.text.x, top, kBoxInk);
        // The same gap as in textHeight, so the lines fill exactly the height laid out.
        top += line.height + kLineGap;
    }
    drawButton(canvas, picture.button, okLabel);
    return picture;
}

void showButtonPressed(MessageBoxPicture& picture, bool pressed) {
    const std::uint32_t from = pressed ? kButtonFace : kButtonPressedFace;
    const std::uint32_t to = pressed ? kButtonPressedFace : kButtonFace;
    const BoxRect& button = picture.button;
    for (int y = button.y; y < button.y + button.height; ++y) {
        for (int x = button.x; x < button.x + button.width; ++x) {
            std::uint32_t& pixel = picture.pixels[static_cast<std::size_t>(y) * picture.width + x];
            // Works by exact colour: frame and label are painted unmixed in colours that differ
            // from both faces, so they never match. Asking for the state already shown changes
            // nothing.
            if (pixel == from) {
                pixel = to;
            }
        }
    }
}

}  // namespace sdl2
