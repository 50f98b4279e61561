#include "shell/frame/scene.h"

#include <GL/gl.h>

#include <array>
#include <tuple>

#include "game/game_lock.h"
#include "game/piece_catalogue.h"
#include "common/asset_manifest.h"
#include "shell/frame/frame_description.h"
#include "shell/frame/help_lines.h"
#include "shell/frame/text_overlay.h"
#include "shell/texts/interface_texts.h"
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

void drawSoundOffNotice() {
    const std::u16string notice = drawnText(Text::SoundOffNotice);
    drawText(notice.data(), static_cast<std::int32_t>(notice.size()), -5.5f, 3.6f, 1.0f, 1.0f,
             1.0f);
}

// One line under the sound-off notice, in the top left corner.
void drawPauseNotice(const std::u16string& notice) {
    drawText(notice.data(), static_cast<std::int32_t>(notice.size()), -5.5f, 3.3f, 1.0f, 1.0f,
             1.0f);
}

// The bottom left corner is free on every screen: below the menu's last
// item, left of the level lamps, and left of the board however it turns.
// Lines 20 pixels apart at 800 x 600, the first baseline 476 pixels down.
void drawStatisticsPanel(const std::vector<std::u16string>& lines) {
    constexpr float kLeft = -5.35f;
    constexpr float kFirstBaseline = -2.43f;
    constexpr float kLinePitch = 0.276f;
    float baseline = kFirstBaseline;
    for (const std::u16string& line : lines) {
        drawText(line.data(), static_cast<std::int32_t>(line.size()), kLeft, baseline, 1.0f, 1.0f,
                 1.0f);
        baseline -= kLinePitch;
    }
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

void drawHelpScreen(const GameState& state) {
    for (const HelpLine& line : helpLines()) {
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

// Columns 0..15, rows 0..24; leaves the position (32, 0, 0) from the origin.
void drawBoardCells(const FrameDescription& frame, const GameState& state) {
    for (int column = 0; column < kBoardColumns; ++column) {
        for (int row = 0; row < kBoardRows - 1; ++row) {
            if (frame.stackShown) {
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

void drawLabelsAndLamps(const GameState& state) {
    glTranslatef(-8.0f, -10.0f, 0.0f);
    glCallList(letteredLists().leftLabel);
    glTranslatef(4.0f, 0.0f, 0.0f);
    glCallList(letteredLists().rightLabel);
    glTranslatef(-2.0f, -4.0f, 0.0f);
    for (std::size_t lamp = 0; lamp < kLampLists.size(); ++lamp) {
        if (state.levelLamps[lamp]) {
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
    drawFrameCells(state.previewCells);
    drawLabelsAndLamps(state);
    glTranslatef(2.0f * static_cast<float>(state.pieceColumn) + 11.0f,
                 46.0f - 2.0f * static_cast<float>(state.pieceRow), 0.0f);
    drawFrameCells(ShapeTable[static_cast<std::size_t>(state.currentShape)]);
}

}  // namespace

void drawFrameOf(const GameState& state, const PlayOverlay& overlay) {
    const FrameDescription frame = describeFrame(state);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    if (frame.soundOffNotice) {
        drawSoundOffNotice();
    }
    switch (frame.screen) {
        case Screen::picturePanel:
            drawPicturePanel();
            break;
        case Screen::helpScreen:
            drawHelpScreen(state);
            break;
        case Screen::boardScene:
            drawBoardScene(frame, state);
            break;
    }
    drawPlayOverlay(overlay);
}

void drawPlayOverlay(const PlayOverlay& overlay) {
    if (!overlay.pauseNotice.empty()) {
        drawPauseNotice(overlay.pauseNotice);
    }
    drawStatisticsPanel(overlay.panelLines);
}

void drawFrame() {
    drawFrameOf(snapshotGameState());
}
