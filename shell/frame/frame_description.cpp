/*
 * Turns the game state and the play session into one FrameDescription. The screen is chosen first,
 * and the parts are filled in for the board scene alone, so the other screens keep the struct's
 * defaults. Within the board scene the overlay is settled before the parts, because the menu, the
 * turning and the well's contents depend on it.
 */
#include "shell/frame/frame_description.h"

#include "game/virtual_keys.h"

namespace {

bool panelChordHeld(const GameState& state) {
    return state.keyState[vk::KeyX] && state.keyState[vk::KeyQ];
}

Screen screenOf(const GameState& state) {
    if (panelChordHeld(state)) {
        return Screen::picturePanel;
    }
    return state.helpVisible ? Screen::helpScreen : Screen::boardScene;
}

OverlayScreen overlayScreenOf(const GameState& state, const PlaySession& session) {
    // The order is a priority: a result card wins over a shell screen that is still set, and
    // either wins over the pause's notice.
    if (session.resultCardShown) {
        return OverlayScreen::resultCard;
    }
    if (session.shellScreen != ShellScreen::none) {
        return session.shellScreen == ShellScreen::records ? OverlayScreen::records
                                                           : OverlayScreen::settings;
    }
    if (pauseHolds(state, session) && !session.classicView) {
        return OverlayScreen::pauseNotice;
    }
    return OverlayScreen::none;
}

void describeBoardScene(const GameState& state, const PlaySession& session,
                        FrameDescription& frame) {
    frame.overlayScreen = overlayScreenOf(state, session);
    const bool card = frame.overlayScreen == OverlayScreen::resultCard;
    // False under a result card even when the session still names a shell screen, so the two never
    // shape the scene together.
    const bool shellScreen = session.shellScreen != ShellScreen::none && !card;
    // A shell screen keeps the menu's place, without its items.
    frame.menuShown = (state.menuVisible && !card) || shellScreen;
    if (frame.menuShown && !shellScreen) {
        frame.menuItemsShown = state.menuBlink;
    }
    frame.sceneSpins = (state.unfocused || state.menuVisible) && !card && !shellScreen;
    frame.stackShown = state.stackVisible;
    const bool pauseEmptiesTheWell = pauseHolds(state, session) && !session.classicView;
    // With the settings open over a paused game outside the classic view, the overlay is settings
    // and not pauseNotice; the second test then keeps the well empty.
    frame.wellContentsShown =
        frame.overlayScreen != OverlayScreen::pauseNotice && !(shellScreen && pauseEmptiesTheWell);
    frame.besideWellShown = !shellScreen;
    frame.challengeGrid = state.challengeMode;
}

}  // namespace

FrameDescription describeFrame(const GameState& state, const PlaySession& session) {
    FrameDescription frame;
    frame.soundOffNotice = !state.soundOn;
    frame.screen = screenOf(state);
    if (frame.screen == Screen::boardScene) {
        describeBoardScene(state, session, frame);
    }
    return frame;
}
