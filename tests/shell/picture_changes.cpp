/*
 * Supplies sample game states and small edits to them, sorted into edits that must alter the drawn
 * frame and edits that must not. Every screen is derived from the same game in play, so the lists
 * differ only in the flags and fields they touch. An entry holds a function that builds its
 * starting state and another that edits it, so each use begins from a fresh state. The same edit
 * can stand in both lists with different starting screens, which pins down where a field is
 * visible.
 */
#include "picture_changes.h"

#include "game/virtual_keys.h"

// Fields not set here stay zero or false, so the menu, help, challenge mode and lost focus are all
// off. The values set are chosen so that each edit in the lists really differs from them.
GameState inPlay() {
    GameState state{};
    // The side walls stand in column 0 and one past the last well column, and run one row below
    // the well.
    for (int row = 0; row <= kLastWellRow + 1; ++row) {
        state.board[cellIndex(0, row)] = kWallTile;
        state.board[cellIndex(kLastWellColumn + 1, row)] = kWallTile;
    }
    state.board[cellIndex(3, kLastWellRow)] = tileOfPiece(2);
    state.currentShape = 4;
    state.nextPiece = 1;
    state.pieceColumn = 4;
    state.pieceRow = 6;
    // The preview is drawn from these cells and not from nextPiece, so both are set for piece 1 to
    // agree; the lists change them separately.
    state.previewCells[5] = tileOfPiece(1);
    state.level = 1;
    state.levelLamps[0] = true;
    state.menuSelection = kMenuClassic;
    state.menuBlink = {true, true, true, true};
    state.stackVisible = true;
    state.soundOn = true;
    state.sceneSpin = 12.0f;
    // The help values are filled in even though play does not show them, so edits to them can be
    // checked as invisible here and visible on the help screen.
    state.helpColour = {0.5f, 0.25f, 0.75f};
    state.helpAngles = {10.0f, 20.0f, 30.0f};
    state.helpTargets = {40.0f, 50.0f, 60.0f};
    state.helpShape = 2;
    return state;
}

GameState inMenu() {
    GameState state = inPlay();
    state.menuVisible = true;
    return state;
}

// Help lies over the menu, whose flag stays set, so clearing helpVisible alone leads back to the
// menu.
GameState onHelpScreen() {
    GameState state = inMenu();
    state.helpVisible = true;
    return state;
}

// No flag opens the panel: it shows while X and Q are both held, and releasing either closes it.
GameState onPicturePanel() {
    GameState state = inPlay();
    state.keyState[vk::KeyX] = true;
    state.keyState[vk::KeyQ] = true;
    return state;
}

// Each edit touches a single thing, the key chord aside, so a failing entry names the field whose
// change was missed.
std::vector<PictureChange> changesOfThePicture() {
    return {
        {"PlayPieceMovesLeft", inPlay, [](GameState& s) { --s.pieceColumn; }},
        {"PlayPieceFalls", inPlay, [](GameState& s) { ++s.pieceRow; }},
        {"PlayPieceTurns", inPlay, [](GameState& s) { s.currentShape = 5; }},
        {"PlayCellSettles", inPlay,
         [](GameState& s) { s.board[cellIndex(5, kLastWellRow)] = tileOfPiece(0); }},
        {"PlayNextPieceShown", inPlay, [](GameState& s) { s.previewCells[5] = kEmptyTile; }},
        {"PlayLampLit", inPlay, [](GameState& s) { s.levelLamps[1] = true; }},
        {"PlaySoundOff", inPlay, [](GameState& s) { s.soundOn = false; }},
        {"PlayFocusLost", inPlay, [](GameState& s) { s.unfocused = true; }},
        {"PlayStackHidden", inPlay, [](GameState& s) { s.stackVisible = false; }},
        {"PlayChallengeGrid", inPlay, [](GameState& s) { s.challengeMode = true; }},
        {"PlayMenuComesBack", inPlay, [](GameState& s) { s.menuVisible = true; }},
        {"PlayHelpOpens", inPlay, [](GameState& s) { s.helpVisible = true; }},
        {"PlayChordHeld", inPlay,
         [](GameState& s) {
             // Both keys are needed; X alone is listed among the edits that keep the picture.
             s.keyState[vk::KeyX] = true;
             s.keyState[vk::KeyQ] = true;
         }},
        {"UnfocusedSceneTurns",
         [] {
             // The scene's turning shows in play only without focus, so focus is dropped in the
             // starting state and the edit is the spin alone, from 12.0 to 12.8.
             GameState state = inPlay();
             state.unfocused = true;
             return state;
         },
         [](GameState& s) { s.sceneSpin += 0.8f; }},
        {"MenuSceneTurns", inMenu, [](GameState& s) { s.sceneSpin += 0.8f; }},
        {"MenuItemBlinks", inMenu, [](GameState& s) { s.menuBlink[0] = false; }},
        {"MenuPieceMoves", inMenu, [](GameState& s) { ++s.pieceColumn; }},
        {"HelpColourChanges", onHelpScreen, [](GameState& s) { s.helpColour[1] = 0.5f; }},
        {"HelpShowcaseDrifts", onHelpScreen, [](GameState& s) { s.helpAngles[2] += 0.3f; }},
        {"HelpShowcaseShape", onHelpScreen, [](GameState& s) { s.helpShape = 3; }},
        {"HelpSoundOff", onHelpScreen, [](GameState& s) { s.soundOn = false; }},
        {"HelpCloses", onHelpScreen, [](GameState& s) { s.helpVisible = false; }},
        {"PanelSoundOff", onPicturePanel, [](GameState& s) { s.soundOn = false; }},
        {"PanelChordReleased", onPicturePanel, [](GameState& s) { s.keyState[vk::KeyQ] = false; }},
    };
}

// These edits alter the state but must leave the frame as it was, so that no frame is drawn for
// them. Many are the edits of the other list made behind a screen that covers them.
std::vector<PictureChange> changesThatKeepThePicture() {
    return {
        {"PlaySceneSpinWhileFocused", inPlay, [](GameState& s) { s.sceneSpin += 0.8f; }},
        {"PlayHiddenMenuItemBlinks", inPlay, [](GameState& s) { s.menuBlink[0] = false; }},
        {"PlayHelpColour", inPlay, [](GameState& s) { s.helpColour[0] = 0.1f; }},
        {"PlayHelpAngles", inPlay, [](GameState& s) { s.helpAngles[0] += 0.3f; }},
        {"PlayHelpTargets", inPlay, [](GameState& s) { s.helpTargets[1] = 7.0f; }},
        {"PlayHelpShape", inPlay, [](GameState& s) { s.helpShape = 7; }},
        {"PlayRowsCounted", inPlay, [](GameState& s) { s.linesCleared = 9; }},
        {"PlayLevelWithoutItsLamp", inPlay, [](GameState& s) { s.level = 2; }},
        {"PlayNextPieceChosen", inPlay, [](GameState& s) { s.nextPiece = 6; }},
        {"PlayMenuHighlightMoves", inPlay, [](GameState& s) { s.menuSelection = kMenuHelp; }},
        {"PlayArrowKeyHeld", inPlay, [](GameState& s) { s.keyState[vk::Left] = true; }},
        {"PlayChordHalfHeld", inPlay, [](GameState& s) { s.keyState[vk::KeyX] = true; }},
        {"HiddenStackCellSettles",
         [] {
             // The settling cell is the one from PlayCellSettles, but here challenge mode with the
             // stack hidden keeps settled cells out of the picture.
             GameState state = inPlay();
             state.challengeMode = true;
             state.stackVisible = false;
             return state;
         },
         [](GameState& s) { s.board[cellIndex(5, kLastWellRow)] = tileOfPiece(0); }},
        {"HelpBoardAndPiece", onHelpScreen,
         [](GameState& s) {
             // Four edits in one entry: the help screen must hide the board, the falling piece,
             // the preview and the lamps alike, so any one showing fails it.
             s.board[cellIndex(5, kLastWellRow)] = tileOfPiece(0);
             ++s.pieceRow;
             s.previewCells[0] = tileOfPiece(3);
             s.levelLamps[3] = true;
         }},
        {"HelpSceneSpinAndBlink", onHelpScreen,
         [](GameState& s) {
             s.sceneSpin += 0.8f;
             s.menuBlink[2] = false;
             s.unfocused = true;
         }},
        {"PanelEverythingBehindIt", onPicturePanel,
         [](GameState& s) {
             // The panel hides even the menu and help opening behind it. The sound is left out on
             // purpose, since PanelSoundOff lists it as a visible change.
             s.helpColour[2] = 0.0f;
             s.board[cellIndex(5, kLastWellRow)] = tileOfPiece(0);
             ++s.pieceRow;
             s.menuVisible = true;
             s.helpVisible = true;
             s.sceneSpin += 0.8f;
         }},
    };
}
