#include "shell/frame/screen_drawing.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>

#include "shell/frame/text_overlay.h"

namespace {

// At 800 x 600 a unit of the text plane is 72.4 pixels: x = -5.523 is the
// left edge, y = 4.142 the top.
constexpr float kPixel = 1.0f / 72.4f;
constexpr float kTop = 4.142f;
constexpr float kLeftEdge = -5.523f;

constexpr float xAt(float pixelsFromLeft) {
    return kLeftEdge + pixelsFromLeft * kPixel;
}

// The baseline of a line whose bottom is that many pixels down.
constexpr float yAt(float pixelsFromTop) {
    return kTop - pixelsFromTop * kPixel;
}

using Colour = std::array<float, 3>;
constexpr Colour kWhite = {1.0f, 1.0f, 1.0f};
constexpr Colour kGold = {1.0f, 0.84f, 0.3f};
constexpr Colour kGrey = {0.7f, 0.7f, 0.7f};

// The pages stand left of the well at its place beside the menu: from 15
// pixels in to about 440 at the most, the well's wall beginning at 465.
constexpr float kPageLeft = 15.0f;
constexpr float kTitleBottom = 75.0f;
constexpr float kCloseBottom = 560.0f;

void drawLine(const std::u16string& line, float x, float y, const Colour& colour) {
    drawText(line.data(), static_cast<std::int32_t>(line.size()), x, y, colour[0], colour[1],
             colour[2]);
}

// A screen's title, in the panel's large size.
void drawTitle(const std::u16string& title) {
    drawTextLine(title, xAt(kPageLeft), yAt(kTitleBottom), kGold[0], kGold[1], kGold[2],
                 TextSize::large);
}

// The columns of the records: place, rows, level, pieces, time and date,
// then the mark of the last game, in pixels from the left.
constexpr std::array<float, RecordsPage::kColumns> kRecordsColumns = {15.0f,  58.0f,  108.0f,
                                                                      152.0f, 205.0f, 270.0f};
constexpr float kLastGameMarkLeft = 386.0f;
// The mark of the chosen entry, left of its place.
constexpr float kChosenEntryLeft = 3.0f;
constexpr float kRecordsPitch = 16.5f;

void drawCells(const RecordsPage::Cells& cells, float bottom, const Colour& colour) {
    for (std::size_t column = 0; column < cells.size(); ++column) {
        drawLine(cells[column], xAt(kRecordsColumns[column]), yAt(bottom), colour);
    }
}

// Returns the bottom of the line after the mode's last.
float drawRecordsMode(const RecordsPage& page, const RecordsPage::Mode& mode, float bottom) {
    drawLine(mode.title, xAt(kPageLeft), yAt(bottom), kWhite);
    bottom += kRecordsPitch + 2.0f;
    if (mode.rows.empty()) {
        drawLine(page.noRecords, xAt(kPageLeft + 15.0f), yAt(bottom), kGrey);
        return bottom + kRecordsPitch;
    }
    drawCells(page.headings, bottom, kGrey);
    bottom += kRecordsPitch + 2.0f;
    for (std::size_t row = 0; row < mode.rows.size(); ++row) {
        const bool last = row == mode.lastGameRow;
        const bool chosen = row == mode.chosenRow;
        drawCells(mode.rows[row], bottom, last || chosen ? kGold : kWhite);
        if (chosen) {
            drawLine(u">", xAt(kChosenEntryLeft), yAt(bottom), kGold);
        }
        if (last) {
            drawLine(page.lastGameMark, xAt(kLastGameMarkLeft), yAt(bottom), kGold);
        }
        bottom += kRecordsPitch;
    }
    return bottom;
}

constexpr float kSettingsPitch = 21.0f;
constexpr float kValueLeft = 235.0f;
constexpr float kChosenMarkLeft = 3.0f;
constexpr float kNoticePitch = 18.0f;

void drawLines(const std::vector<std::u16string>& lines, float bottom, float pitch,
               const Colour& colour) {
    for (const std::u16string& line : lines) {
        drawLine(line, xAt(kPageLeft), yAt(bottom), colour);
        bottom += pitch;
    }
}

// A dark glass over part of the frame, through which what is behind still
// shows dimly; the drawing state is as it was afterwards.
void drawShade(float left, float top, float right, float bottom) {
    const GLboolean texturing = glIsEnabled(GL_TEXTURE_2D);
    const GLboolean lighting = glIsEnabled(GL_LIGHTING);
    glLoadIdentity();
    glTranslatef(0.0f, 0.0f, -10.0f);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(0.0f, 0.0f, 0.0f, 0.8f);
    glBegin(GL_QUADS);
    glVertex2f(xAt(left), yAt(bottom));
    glVertex2f(xAt(right), yAt(bottom));
    glVertex2f(xAt(right), yAt(top));
    glVertex2f(xAt(left), yAt(top));
    glEnd();
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    if (texturing != GL_FALSE) {
        glEnable(GL_TEXTURE_2D);
    }
    if (lighting != GL_FALSE) {
        glEnable(GL_LIGHTING);
    }
    glLoadIdentity();
}

// The notices stand under the sound-off notice (39 pixels down), above the
// menu's first item (125) and the preview (115), no wider than
// kPageLineColumns and kNoticeLines lines at most.
constexpr float kFirstNoticeBottom = 60.0f;
constexpr float kNoticeLinePitch = 17.0f;
constexpr float kNoticeShadeRight = 312.0f;

}  // namespace

void drawRecordsPage(const RecordsPage& page) {
    drawTitle(page.title);
    float bottom = kTitleBottom + 30.0f;
    for (const RecordsPage::Mode& mode : page.modes) {
        bottom = drawRecordsMode(page, mode, bottom) + 12.0f;
    }
    drawLine(page.close, xAt(kPageLeft), yAt(kCloseBottom), kGrey);
}

void drawSettingsPage(const SettingsPage& page) {
    drawTitle(page.title);
    float bottom = kTitleBottom + 32.0f;
    for (std::size_t row = 0; row < page.rows.size(); ++row) {
        const bool chosen = row == page.chosenRow;
        const Colour& colour = chosen ? kGold : kWhite;
        if (chosen) {
            drawLine(u">", xAt(kChosenMarkLeft), yAt(bottom), kGold);
        }
        drawLine(page.rows[row].label, xAt(kPageLeft), yAt(bottom), colour);
        drawLine(chosen && page.capturing ? u"..." : page.rows[row].value, xAt(kValueLeft),
                 yAt(bottom), colour);
        bottom += kSettingsPitch;
    }
    drawLines(page.notice, bottom + 14.0f, kNoticePitch, kGold);
    const float hintBottom =
        kCloseBottom - kNoticePitch * (static_cast<float>(page.hint.size()) - 1.0f);
    drawLines(page.hint, hintBottom, kNoticePitch, kGrey);
}

void drawFileNotices(const std::vector<std::u16string>& lines) {
    if (lines.empty()) {
        return;
    }
    const std::vector<std::u16string> shown(
        lines.begin(),
        lines.begin() + static_cast<std::ptrdiff_t>(std::min(lines.size(), kNoticeLines)));
    const float bottom =
        kFirstNoticeBottom + kNoticeLinePitch * static_cast<float>(shown.size() - 1);
    drawShade(kPageLeft - 6.0f, kFirstNoticeBottom - 15.0f, kNoticeShadeRight, bottom + 4.0f);
    drawLines(shown, kFirstNoticeBottom, kNoticeLinePitch, kGold);
}
