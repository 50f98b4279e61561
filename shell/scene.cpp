/*
 * Draws one frame from a GameState with fixed-function OpenGL: the picture panel, the help screen
 * or the board scene, with the sound-off notice drawn first when it is due. The helpers call
 * display lists and move the current matrix by relative steps, without saving it. Each therefore
 * starts where the one before it stopped, and a changed step or order shifts whatever is drawn
 * later in the frame.
 */
#include "shell/scene.h"

#include <GL/gl.h>

#include "game/game_lock.h"
#include "game/piece_catalogue.h"
#include "game/virtual_keys.h"
#include "shell/help_lines.h"
#include "shell/renderer_assets.h"
#include "shell/text_overlay.h"

namespace {

constexpr GLuint kLeftLabelList = 9;
constexpr GLuint kRightLabelList = 10;
constexpr GLuint kFirstLampList = 11;
constexpr GLuint kFirstPanelList = 24;

// The tile's id is itself the name of its display list. An empty tile draws nothing, and the
// callers take their step all the same.
void callTile(TileId tile) {
    if (tile != kEmptyTile) {
        glCallList(tile);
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
        // Four cells down moved y by -8, so 8 returns to the top row. After four columns the net
        // move is (8, 0, 0), which drawBoardScene counts on.
        glTranslatef(2.0f, 8.0f, 0.0f);
    }
}

void drawSoundOffNotice() {
    static constexpr char16_t kNotice[] = u"声音关闭[M]键切换";
    // The count of 10 leaves out the closing zero.
    drawText(kNotice, 10, -5.5f, 3.6f, 1.0f, 1.0f, 1.0f);
}

void drawMenuItem(bool shown, GLuint left, GLuint right) {
    if (shown) {
        glCallList(left);
    }
    // The step is taken for a hidden item too, so blinking does not shift the items below.
    glTranslatef(2.0f, 0.0f, 0.0f);
    if (shown) {
        glCallList(right);
    }
}

// Leaves the position (12, 0, -5) from where it started.
void drawMenu(const GameState& state) {
    glTranslatef(-10.0f, 5.0f, -25.0f);
    drawMenuItem(state.menuBlink[0], 20, 21);
    glTranslatef(-2.0f, -3.0f, 0.0f);
    drawMenuItem(state.menuBlink[1], 30, 21);
    glTranslatef(-2.0f, -3.0f, 0.0f);
    drawMenuItem(state.menuBlink[2], 18, 19);
    glTranslatef(-2.0f, -3.0f, 0.0f);
    drawMenuItem(state.menuBlink[3], 22, 23);
    // The sums are x: -10 + 4 * 2 - 3 * 2 + 20 = 12, y: 5 - 9 + 4 = 0 and z: -25 + 20 = -5. The
    // board is placed from here, so it stands elsewhere while the menu is shown.
    glTranslatef(20.0f, 4.0f, 20.0f);
}

void drawHelpScreen(const GameState& state) {
    for (const HelpLine& line : kHelpLines) {
        drawText(line.text.data(), static_cast<std::int32_t>(line.text.size()), line.x, line.y,
                 state.helpColour[0], state.helpColour[1], state.helpColour[2]);
    }
    // drawText leaves its own colour current and the matrix at identity, so white is set again and
    // the piece is placed from the origin.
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
    // Row 0 calls lists 24 to 26 and row 1 lists 27 to 29.
    for (GLuint row = 0; row < 2; ++row) {
        const GLuint first = kFirstPanelList + row * 3;
        glCallList(first);
        glTranslatef(2.0f, 0.0f, 0.0f);
        glCallList(first + 1);
        glTranslatef(2.0f, 0.0f, 0.0f);
        glCallList(first + 2);
        if (row == 0) {
            glTranslatef(-4.0f, -2.0f, 0.0f);
        }
    }
}

// Columns 0..15, rows 0..24; leaves the position (32, 0, 0) from the origin.
void drawBoardCells(const GameState& state) {
    for (int column = 0; column < kBoardColumns; ++column) {
        for (int row = 0; row < kBoardRows - 1; ++row) {
            if (state.stackVisible) {
                callTile(state.board[cellIndex(column, row)]);
            }
            glTranslatef(0.0f, -2.0f, 0.0f);
        }
        // The 50 undoes 25 rows of 2 and must change with the row count. Hidden cells are stepped
        // over as well, so the end position does not depend on stackVisible.
        glTranslatef(2.0f, 50.0f, 0.0f);
    }
}

// Outlines the front face of every well cell; returns to where it started.
void drawChallengeGrid() {
    // From (32, 0) this goes to (2, -2), the cell at column 1, row 1, so the outlines cover
    // columns 1 to 10 and rows 1 to 20. Ten columns lead to x = 22, and the last step restores
    // (32, 0).
    glTranslatef(-30.0f, -2.0f, 0.0f);
    for (int column = 0; column < 10; ++column) {
        for (int row = 0; row < 20; ++row) {
            glColor3f(1.0f, 1.0f, 1.0f);
            glCallList(kCellOutlineList);
            glTranslatef(0.0f, -2.0f, 0.0f);
        }
        glTranslatef(2.0f, 40.0f, 0.0f);
    }
    glTranslatef(10.0f, 2.0f, 0.0f);
}

void drawLabelsAndLamps(const GameState& state) {
    glTranslatef(-8.0f, -10.0f, 0.0f);
    glCallList(kLeftLabelList);
    glTranslatef(4.0f, 0.0f, 0.0f);
    glCallList(kRightLabelList);
    glTranslatef(-2.0f, -4.0f, 0.0f);
    // Level 1 has lamp index 0 and list 11, level 7 index 6 and list 17. An unlit lamp still takes
    // its step, for a total of -28 in y.
    for (GLuint level = 1; level <= 7; ++level) {
        if (state.levelLamps[level - 1]) {
            glCallList(kFirstLampList + level - 1);
        }
        glTranslatef(0.0f, -4.0f, 0.0f);
    }
}

void drawBoardScene(const GameState& state) {
    if (state.menuVisible) {
        drawMenu(state);
    }
    glTranslatef(-5.0f, 20.0f, -60.0f);
    // The turn applies to everything drawn after it, the preview, labels and falling piece
    // included, but not to the menu above.
    if (state.unfocused || state.menuVisible) {
        glRotatef(state.sceneSpin, 0.0f, 1.0f, 0.0f);
    }
    drawBoardCells(state);
    if (state.challengeMode) {
        drawChallengeGrid();
    }
    glTranslatef(-45.0f, -4.0f, 0.0f);
    drawFrameCells(state.previewCells);
    drawLabelsAndLamps(state);
    // The preview, labels and lamps end at (-11, -46) from the board's origin. Adding 11 and 46
    // cancels that, which leaves (2 * column, -2 * row), the place of that board cell: column 4,
    // row 3 gives (8, -6).
    glTranslatef(2.0f * static_cast<float>(state.pieceColumn) + 11.0f,
                 46.0f - 2.0f * static_cast<float>(state.pieceRow), 0.0f);
    drawFrameCells(ShapeTable[static_cast<std::size_t>(state.currentShape)]);
}

}  // namespace

void drawFrameOf(const GameState& state) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    // The notice comes before any placing because drawText resets the matrix.
    if (!state.soundOn) {
        drawSoundOffNotice();
    }
    if (state.keyState[vk::KeyX] && state.keyState[vk::KeyQ]) {
        drawPicturePanel();
        return;
    }
    if (state.helpVisible) {
        drawHelpScreen(state);
        return;
    }
    drawBoardScene(state);
}

void drawFrame() {
    drawFrameOf(snapshotGameState());
}
