/*
 * Copies out of the game state the values that the described frame calls for. describeFrame has to
 * run first, since its screen and flags steer what is copied; the overlay is taken over whole, as
 * the caller made it.
 */
#include "shell/frame/frame_picture.h"

namespace {

// Overwrites the well's cells alone, the last column and row included; the board's other cells
// stay as they were.
void emptyTheWell(Board& board) {
    for (int column = kFirstWellColumn; column <= kLastWellColumn; ++column) {
        for (int row = kFirstWellRow; row <= kLastWellRow; ++row) {
            board[cellIndex(column, row)] = kEmptyTile;
        }
    }
}

void takeHelpScreen(const GameState& state, FramePicture& picture) {
    picture.helpColour = state.helpColour;
    picture.helpAngles = state.helpAngles;
    picture.helpShape = state.helpShape;
}

void takeBoardScene(const GameState& state, FramePicture& picture) {
    // While the board stands square the angle stays 0.0f, so a change of it asks for no new frame.
    if (picture.frame.sceneSpins) {
        picture.sceneSpin = state.sceneSpin;
    }
    if (picture.frame.stackShown) {
        picture.board = state.board;
    }
    picture.previewCells = state.previewCells;
    picture.levelLamps = state.levelLamps;
    if (!picture.frame.wellContentsShown) {
        // Has to follow the copy of the board, which would otherwise bring the settled cells back.
        // The return leaves the shape, column and row at 0, so a change of the unseen piece does
        // not alter the picture.
        emptyTheWell(picture.board);
        return;
    }
    picture.currentShape = state.currentShape;
    picture.pieceColumn = state.pieceColumn;
    picture.pieceRow = state.pieceRow;
}

}  // namespace

FramePicture pictureOf(const GameState& state, const PlaySession& session,
                       const PlayOverlay& overlay) {
    FramePicture picture;
    picture.frame = describeFrame(state, session);
    picture.overlay = overlay;
    switch (picture.frame.screen) {
        case Screen::picturePanel:
            break;
        case Screen::helpScreen:
            takeHelpScreen(state, picture);
            break;
        case Screen::boardScene:
            takeBoardScene(state, picture);
            break;
    }
    return picture;
}
