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

void describeBoardScene(const GameState& state, FrameDescription& frame) {
    frame.menuShown = state.menuVisible;
    if (state.menuVisible) {
        frame.menuItemsShown = state.menuBlink;
    }
    frame.sceneSpins = state.unfocused || state.menuVisible;
    frame.stackShown = state.stackVisible;
    frame.challengeGrid = state.challengeMode;
}

}  // namespace

FrameDescription describeFrame(const GameState& state) {
    FrameDescription frame;
    frame.soundOffNotice = !state.soundOn;
    frame.screen = screenOf(state);
    if (frame.screen == Screen::boardScene) {
        describeBoardScene(state, frame);
    }
    return frame;
}
