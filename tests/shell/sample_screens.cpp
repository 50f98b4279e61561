/*
 * Builds fixed game states and turns them into pixels: a state goes through drawFrameOf into the
 * back buffer and is read back as bytes. Nothing in the states is random, so the same drawing code
 * gets the same input each time. A current OpenGL context is needed for everything but the states
 * and the language name.
 */
#include "sample_screens.h"

#include <GL/gl.h>

#include "game/piece_catalogue.h"
#include "shell/frame/renderer_assets.h"
#include "shell/frame/scene.h"
#include "shell/frame/text_overlay.h"

GameState playState() {
    GameState state{};
    state.soundOn = true;
    state.stackVisible = true;
    for (int row = 0; row <= 21; ++row) {
        state.board[cellIndex(0, row)] = kWallTile;
        state.board[cellIndex(11, row)] = kWallTile;
    }
    for (int column = 1; column <= 10; ++column) {
        state.board[cellIndex(column, 21)] = kWallTile;
        for (int row = 15; row <= 20; ++row) {
            // Leaves gaps in a fixed pattern: column 1, row 16 gives 55 and stays empty, while row
            // 15 gives 52 and gets tile 2 + 16 % 7 = 4. Tiles range from 2 to 8.
            if ((column * 7 + row * 3) % 5 != 0) {
                state.board[cellIndex(column, row)] = static_cast<TileId>(2 + (column + row) % 7);
            }
        }
    }
    state.previewCells[frameIndex(1, 1)] = 4;
    state.previewCells[frameIndex(1, 2)] = 4;
    state.previewCells[frameIndex(2, 2)] = 4;
    state.levelLamps = {true, true, true, false, false, false, false};
    state.currentShape = 2;
    state.pieceColumn = 4;
    state.pieceRow = 3;
    return state;
}

GameState helpState() {
    GameState state = playState();
    state.menuVisible = true;
    state.helpVisible = true;
    state.helpColour = {1.0f, 1.0f, 1.0f};
    state.helpAngles = {30.0f, 45.0f, 10.0f};
    state.helpShape = 3;
    return state;
}

void prepareUntexturedRenderer() {
    createTextFont();
    buildDisplayLists();
    setDrawingState();
}

std::vector<std::uint8_t> readFramePixels() {
    glFinish();
    std::vector<std::uint8_t> pixels(std::size_t{800} * 600 * 3);
    glReadBuffer(GL_BACK);
    // Rows follow each other without padding, which the buffer of 800 * 600 * 3 bytes counts on.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 800, 600, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

std::vector<std::uint8_t> drawnFrame(const GameState& state, const PlaySession& session,
                                     const PlayOverlay& overlay) {
    // OpenGL keeps the current colour between frames, so it is set here to keep the last frame's
    // from tinting this one.
    glColor3f(1.0f, 1.0f, 1.0f);
    drawFrameOf(state, session, overlay);
    return readFramePixels();
}

const char* languageName(Language language) {
    return language == Language::English ? "english" : "chinese";
}
