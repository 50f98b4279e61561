/*
 * Dispatches window events to the game's handlers and paces drawing in between. runMainLoop takes
 * one event per pass and starts a frame when the queue is empty and the frame's time has come, so
 * input is handled before the next picture. All times are in microseconds on the clock of
 * platform::nowMicroseconds.
 */
#include "shell/window_proc.h"

#include <algorithm>

#include "game/game_state.h"
#include "game/keyboard.h"
#include "game/quit_signal.h"
#include "shell/game_window.h"
#include "shell/gamepad_input.h"
#include "shell/scene.h"

namespace {

// Without a synchronised swap, frames are paced to the display's refresh
// rate; with one, the swap itself has already waited and no frame waits.
std::uint64_t framePeriodMicroseconds() {
    // The fraction is dropped: 60 Hz gives 16666 microseconds.
    return static_cast<std::uint64_t>(1e6 / platform::refreshRateHz());
}

}  // namespace

void windowProc(const platform::Event& event) {
    using platform::EventType;
    switch (event.type) {
        case EventType::Size:
            resizeScene(event.width, event.height);
            break;
        case EventType::FocusGained:
            onFocusGained();
            break;
        case EventType::FocusLost:
            onFocusLost();
            break;
        case EventType::Close:
            requestQuit();
            break;
        case EventType::KeyDown:
            onKeyDown(event.virtualKey);
            break;
        case EventType::KeyUp:
            onKeyUp(event.virtualKey);
            break;
        case EventType::PadDown:
        case EventType::PadUp:
            takePadEvent(event, platform::nowMicroseconds());
            break;
        // runMainLoop has already called requestQuit for this event before handing it on.
        case EventType::Quit:
            break;
    }
}

void runMainLoop() {
    const std::uint64_t period = framePeriodMicroseconds();
    std::uint64_t nextFrame = platform::nowMicroseconds();
    while (!gameState.quitRequested) {
        platform::Event event;
        if (platform::pollEvent(event)) {
            if (event.type == platform::EventType::Quit) {
                requestQuit();
            }
            windowProc(event);
            continue;
        }
        const std::uint64_t now = platform::nowMicroseconds();
        repeatHeldPadKeys(now);
        if (now < nextFrame) {
            // Sleeps until the frame or the next pad key repeat, whichever is earlier; with no
            // repeat due, value_or leaves the frame's time.
            platform::waitForEvent(std::min(nextFrame, nextPadRepeat().value_or(nextFrame)));
            continue;
        }
        // Counted from now, before drawing, so drawing time is part of the period and a late frame
        // is not followed by a burst of catch-up frames.
        nextFrame = now + period;
        drawFrame();
        platform::swapBuffers();
    }
}
