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
    if (session.resultCardShown) {
        return OverlayScreen::resultCard;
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
    frame.menuShown = state.menuVisible && !card;
    if (frame.menuShown) {
        frame.menuItemsShown = state.menuBlink;
    }
    frame.sceneSpins = (state.unfocused || state.menuVisible) && !card;
    frame.stackShown = state.stackVisible;
    frame.wellContentsShown = frame.overlayScreen != OverlayScreen::pauseNotice;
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
