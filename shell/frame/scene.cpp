#include "shell/frame/scene.h"

#include <GL/gl.h>

#include <array>
#include <tuple>

#include "common/asset_manifest.h"
#include "game/piece_catalogue.h"
#include "shell/frame/frame_description.h"
#include "shell/frame/help_lines.h"
#include "shell/frame/screen_drawing.h"
#include "shell/frame/text_overlay.h"
#include "shell/texts/language.h"

namespace {

using assets::Art;
using assets::listOf;

// The lists of `Count` pictures of one art, from the first variant on.
template <std::size_t Count>
constexpr std::array<GLuint, Count> listsOf(Art art, int firstVariant) {
    std::array<GLuint, Count> lists{};
    for (std::size_t i = 0; i < Count; ++i) {
        lists[i] = listOf(art, firstVariant + static_cast<int>(i));
    }
    return lists;
}

// The lamps of levels 1 to 7.
constexpr auto kLampLists =
    listsOf<std::tuple_size_v<decltype(GameState::levelLamps)>>(Art::levelLamp, 1);

// The panel's top row left to right, then its bottom row.
constexpr auto kPanelLists = listsOf<6>(Art::panelTile, 0);

struct MenuItemLists {
    GLuint left;
    GLuint right;
};

// The lists of the pictures lettered in one language: the two cubes of the
// level label and the four menu items top to bottom, Classic, Challenge,
// Help, Exit.
struct LetteredLists {
    GLuint leftLabel;
    GLuint rightLabel;
    std::array<MenuItemLists, 4> menuItems;
};

constexpr LetteredLists letteredListsIn(Language language) {
    const auto item = [language](Art left, Art right) {
        return MenuItemLists{listOf(left, 0, language), listOf(right, 0, language)};
    };
    return {listOf(Art::leftLabel, 0, language),
            listOf(Art::rightLabel, 0, language),
            {{item(Art::classicItemLeft, Art::modeItemRight),
              item(Art::challengeItemLeft, Art::modeItemRight),
              item(Art::helpItemLeft, Art::helpItemRight),
              item(Art::exitItemLeft, Art::exitItemRight)}}};
}

constexpr LetteredLists kChineseLists = letteredListsIn(Language::Chinese);
constexpr LetteredLists kEnglishLists = letteredListsIn(Language::English);

const LetteredLists& letteredLists() {
    return interfaceLanguage() == Language::English ? kEnglishLists : kChineseLists;
}

// A cell's TileId is the number of the list that draws it.
constexpr GLuint listOfTile(TileId tile) {
    return tile;
}
static_assert(listOfTile(kWallTile) == listOf(Art::wall));
static_assert([] {
    for (int type = 0; type < kPieceTypeCount; ++type) {
        if (listOfTile(tileOfPiece(type)) != listOf(Art::pieceTile, type)) {
            return false;
        }
    }
    return true;
}());

void callTile(TileId tile) {
    if (tile != kEmptyTile) {
        glCallList(listOfTile(tile));
    }
}

// A 4 x 4 frame of cells column by column, leaving the position one column
// step right of where it started, per column.
void drawFrameCells(const PieceCells& cells) {
    for (int i = 0; i < 4; ++i) {
        for (int k = 0; k < 4; ++k) {
            callTile(cells[frameIndex(i, k)]);
            glTranslatef(0.0f, -2.0f, 0.0f);
        }
        glTranslatef(2.0f, 8.0f, 0.0f);
    }
}

void drawWhiteLine(const std::u16string& line, float x, float y) {
    drawText(line.data(), static_cast<std::int32_t>(line.size()), x, y, 1.0f, 1.0f, 1.0f);
}

void drawSoundOffNotice(const std::u16string& notice) {
    drawWhiteLine(notice, -5.5f, 3.6f);
}

// The classic view's pause: one line under the sound-off notice, in the top
// left corner.
void drawPauseLine(const std::u16string& line) {
    drawWhiteLine(line, -5.5f, 3.3f);
}

// A replay's state under the sound-off notice and the classic view's pause
// line, a line under another.
void drawReplayLines(const std::vector<std::u16string>& lines) {
    float bottom = 3.05f;
    for (const std::u16string& line : lines) {
        drawTextLine(line, -5.5f, bottom, 1.0f, 0.85f, 0.3f, TextSize::note);
        bottom -= 0.25f;
    }
}

// The bottom left corner is free on every screen: below the menu's last
// item, left of the level lamps, and left of the board however it turns.
// The classic panel's lines stand 20 pixels apart at 800 x 600, the first
// baseline 476 pixels down; the large panel's four lines fill the corner
// from 460 pixels down to the bottom.
void drawStatisticsPanel(PanelStyle style, const std::vector<std::u16string>& lines) {
    constexpr float kLeft = -5.35f;
    const bool large = style == PanelStyle::large;
    const float pitch = large ? 0.44f : 0.276f;
    float bottom = large ? -2.66f : -2.43f;
    for (const std::u16string& line : lines) {
        if (large) {
            drawTextLine(line, kLeft, bottom, 1.0f, 1.0f, 1.0f, TextSize::large);
        } else {
            drawWhiteLine(line, kLeft, bottom);
        }
        bottom -= pitch;
    }
}

// Above the menu's first item, in the free top left corner.
void drawMenuNote(const std::u16string& note) {
    drawTextLine(note, -5.35f, 2.6f, 0.85f, 0.85f, 0.85f, TextSize::note);
}

// The well's inside as the text plane sees it: the walls' inner edges and
// the floor's top, on the front faces of their cubes, and the middle
// between the walls.
constexpr float kWellLeft = -0.678f;
constexpr float kWellRight = 2.712f;
constexpr float kWellMiddle = (kWellLeft + kWellRight) / 2.0f;

// A dark glass over part of the well, through which the stack still shows.
void drawShade(float bottom, float top) {
    GLboolean texturing = GL_FALSE;
    glGetBooleanv(GL_TEXTURE_2D, &texturing);
    glLoadIdentity();
    glPushMatrix();
    glTranslatef(0.0f, 0.0f, -10.0f);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(0.0f, 0.0f, 0.0f, 0.82f);
    glBegin(GL_QUADS);
    glVertex2f(kWellLeft, bottom);
    glVertex2f(kWellRight, bottom);
    glVertex2f(kWellRight, top);
    glVertex2f(kWellLeft, top);
    glEnd();
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    if (texturing != GL_FALSE) {
        glEnable(GL_TEXTURE_2D);
    }
    glPopMatrix();
}

void drawCentredLine(const std::u16string& line, float bottom, TextSize size,
                     const std::array<float, 3>& colour) {
    drawTextLine(line, kWellMiddle, bottom, colour[0], colour[1], colour[2], size,
                 TextAnchor::centre);
}

constexpr std::array<float, 3> kWhite = {1.0f, 1.0f, 1.0f};
constexpr std::array<float, 3> kGold = {1.0f, 0.84f, 0.3f};
constexpr std::array<float, 3> kGrey = {0.75f, 0.75f, 0.75f};

// The title, the four counts, the place and how to go on, centred over the
// middle of the well on a shade.
void drawResultCard(const ResultCard& card) {
    constexpr float kCountPitch = 0.48f;
    drawShade(-2.4f, 2.0f);
    drawCentredLine(card.title, 1.05f, TextSize::title, kGold);
    float bottom = 0.45f;
    for (const std::u16string& count : card.counts) {
        drawCentredLine(count, bottom, TextSize::large, kWhite);
        bottom -= kCountPitch;
    }
    if (!card.place.empty()) {
        drawCentredLine(card.place, -1.62f, TextSize::large, kGold);
    }
    drawCentredLine(card.goOn, -2.2f, TextSize::note, kGrey);
}

// Over the emptied well: what it is, and the key that goes on.
void drawPauseNotice(const PauseNotice& notice) {
    drawCentredLine(notice.title, 0.05f, TextSize::title, kWhite);
    drawCentredLine(notice.goOn, -0.5f, TextSize::note, kGrey);
}

void drawMenuItem(bool shown, const MenuItemLists& lists) {
    if (shown) {
        glCallList(lists.left);
    }
    glTranslatef(2.0f, 0.0f, 0.0f);
    if (shown) {
        glCallList(lists.right);
    }
}

// Leaves the position (12, 0, -5) from where it started.
void drawMenu(const FrameDescription& frame) {
    glTranslatef(-10.0f, 5.0f, -25.0f);
    const std::array<MenuItemLists, 4>& items = letteredLists().menuItems;
    for (std::size_t item = 0; item < items.size(); ++item) {
        if (item > 0) {
            glTranslatef(-2.0f, -3.0f, 0.0f);
        }
        drawMenuItem(frame.menuItemsShown[item], items[item]);
    }
    glTranslatef(20.0f, 4.0f, 20.0f);
}

void drawHelpScreen(const GameState& state, const HelpLines& lines) {
    for (const HelpLine& line : lines) {
        drawText(line.text.data(), static_cast<std::int32_t>(line.text.size()), line.x, line.y,
                 state.helpColour[0], state.helpColour[1], state.helpColour[2]);
    }
    glColor3f(1.0f, 1.0f, 1.0f);
    glTranslatef(-2.0f, -9.5f, -60.0f);
    glRotatef(state.helpAngles[0], 1.0f, 0.0f, 0.0f);
    glRotatef(state.helpAngles[1], 0.0f, 1.0f, 0.0f);
    glRotatef(state.helpAngles[2], 0.0f, 0.0f, 1.0f);
    drawFrameCells(ShapeTable[static_cast<std::size_t>(state.helpShape)]);
}

void drawPicturePanel() {
    glColor3f(1.0f, 1.0f, 1.0f);
    glTranslatef(-2.0f, 0.9f, -7.0f);
    for (std::size_t row = 0; row < 2; ++row) {
        const std::size_t first = row * 3;
        glCallList(kPanelLists[first]);
        glTranslatef(2.0f, 0.0f, 0.0f);
        glCallList(kPanelLists[first + 1]);
        glTranslatef(2.0f, 0.0f, 0.0f);
        glCallList(kPanelLists[first + 2]);
        if (row == 0) {
            glTranslatef(-4.0f, -2.0f, 0.0f);
        }
    }
}

bool isWellCell(int column, int row) {
    return column >= kFirstWellColumn && column <= kLastWellColumn && row >= kFirstWellRow &&
           row <= kLastWellRow;
}

// Columns 0..15, rows 0..24; leaves the position (32, 0, 0) from the origin.
void drawBoardCells(const FrameDescription& frame, const GameState& state) {
    for (int column = 0; column < kBoardColumns; ++column) {
        for (int row = 0; row < kBoardRows - 1; ++row) {
            if (frame.stackShown && (frame.wellContentsShown || !isWellCell(column, row))) {
                callTile(state.board[cellIndex(column, row)]);
            }
            glTranslatef(0.0f, -2.0f, 0.0f);
        }
        glTranslatef(2.0f, 50.0f, 0.0f);
    }
}

// Outlines the front face of every well cell; returns to where it started.
void drawChallengeGrid() {
    glTranslatef(-30.0f, -2.0f, 0.0f);
    for (int column = 0; column < 10; ++column) {
        for (int row = 0; row < 20; ++row) {
            glColor3f(1.0f, 1.0f, 1.0f);
            glCallList(assets::kCellOutlineList);
            glTranslatef(0.0f, -2.0f, 0.0f);
        }
        glTranslatef(2.0f, 40.0f, 0.0f);
    }
    glTranslatef(10.0f, 2.0f, 0.0f);
}

// Moves as it draws whether the label and the lamps are shown or not, so
// that the falling piece lands in its place either way.
void drawLabelsAndLamps(const GameState& state, bool shown) {
    glTranslatef(-8.0f, -10.0f, 0.0f);
    if (shown) {
        glCallList(letteredLists().leftLabel);
    }
    glTranslatef(4.0f, 0.0f, 0.0f);
    if (shown) {
        glCallList(letteredLists().rightLabel);
    }
    glTranslatef(-2.0f, -4.0f, 0.0f);
    for (std::size_t lamp = 0; lamp < kLampLists.size(); ++lamp) {
        if (shown && state.levelLamps[lamp]) {
            glCallList(kLampLists[lamp]);
        }
        glTranslatef(0.0f, -4.0f, 0.0f);
    }
}

void drawBoardScene(const FrameDescription& frame, const GameState& state) {
    if (frame.menuShown) {
        drawMenu(frame);
    }
    glTranslatef(-5.0f, 20.0f, -60.0f);
    if (frame.sceneSpins) {
        glRotatef(state.sceneSpin, 0.0f, 1.0f, 0.0f);
    }
    drawBoardCells(frame, state);
    if (frame.challengeGrid) {
        drawChallengeGrid();
    }
    glTranslatef(-45.0f, -4.0f, 0.0f);
    drawFrameCells(frame.besideWellShown ? state.previewCells : PieceCells{});
    drawLabelsAndLamps(state, frame.besideWellShown);
    if (!frame.wellContentsShown) {
        return;
    }
    glTranslatef(2.0f * static_cast<float>(state.pieceColumn) + 11.0f,
                 46.0f - 2.0f * static_cast<float>(state.pieceRow), 0.0f);
    drawFrameCells(ShapeTable[static_cast<std::size_t>(state.currentShape)]);
}

void drawOverlayScreen(const FrameDescription& frame, const PlayOverlay& overlay) {
    switch (frame.overlayScreen) {
        case OverlayScreen::none:
            break;
        case OverlayScreen::resultCard:
            drawResultCard(overlay.resultCard);
            break;
        case OverlayScreen::pauseNotice:
            drawPauseNotice(overlay.pauseNotice);
            break;
        case OverlayScreen::records:
            drawRecordsPage(overlay.recordsPage);
            break;
        case OverlayScreen::settings:
            drawSettingsPage(overlay.settingsPage);
            break;
    }
}

}  // namespace

void drawFrameOf(const GameState& state, const PlaySession& session, const PlayOverlay& overlay) {
    const FrameDescription frame = describeFrame(state, session);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    if (frame.soundOffNotice) {
        drawSoundOffNotice(overlay.soundOffNotice);
    }
    switch (frame.screen) {
        case Screen::picturePanel:
            drawPicturePanel();
            break;
        case Screen::helpScreen:
            drawHelpScreen(state, overlay.helpLines);
            break;
        case Screen::boardScene:
            drawBoardScene(frame, state);
            break;
    }
    drawPlayOverlay(frame, overlay);
}

void drawFrameOf(const GameState& state) {
    const PlaySession session;
    drawFrameOf(state, session, describeOverlay(state, session, PlayerFacts{}));
}

void drawPlayOverlay(const FrameDescription& frame, const PlayOverlay& overlay) {
    if (!overlay.pauseLine.empty()) {
        drawPauseLine(overlay.pauseLine);
    }
    drawStatisticsPanel(overlay.panelStyle, overlay.panelLines);
    if (!overlay.menuNote.empty()) {
        drawMenuNote(overlay.menuNote);
    }
    drawOverlayScreen(frame, overlay);
    drawFileNotices(overlay.fileNotices);
    drawReplayLines(overlay.replayLines);
    glColor3f(1.0f, 1.0f, 1.0f);
}
