#include "shell/program/main_loop.h"

#include <algorithm>
#include <optional>

#include "game/game_lock.h"
#include "game/game_state.h"
#include "game/keyboard.h"
#include "game/quit_signal.h"
#include "game/timer_rest.h"
#include "game/virtual_keys.h"
#include "shell/frame/frame_dirty.h"
#include "shell/frame/frame_picture.h"
#include "shell/frame/scene.h"
#include "shell/input/gamepad_input.h"
#include "shell/profile/key_bindings.h"
#include "shell/program/game_window.h"
#include "shell/program/overlay_screens.h"
#include "shell/program/player_facts.h"
#include "shell/program/record_keeper.h"
#include "shell/program/replay_keeper.h"
#include "shell/program/replay_watch.h"

namespace {

// Without a synchronised swap, frames are paced to the display's refresh
// rate; with one, the swap itself has already waited and no frame waits.
std::uint64_t framePeriodMicroseconds() {
    return static_cast<std::uint64_t>(1e6 / platform::refreshRateHz());
}

void drawAndPresent(const PlaySnapshot& snapshot, const FramePicture& picture) {
    drawFrameOf(snapshot.game, snapshot.session, picture.overlay);
    platform::swapBuffers();
    windowFrame().drawn(picture);
}

// The player's keys; the default ones until the settings are read. Main
// thread only.
KeyBindings& keyBindings() {
    static KeyBindings bindings{defaultSettings()};
    return bindings;
}

// The key whose press ended a watching, while it is held: its repeats and
// its release go nowhere, so that a held Escape or Enter does not go on to
// close the records screen or watch the replay again. Another key pressed,
// or a change of focus (after which no release may come), ends that. Main
// thread only.
std::optional<int> keyThatEndedWatching;

bool endingKeyTakes(const platform::Event& event) {
    using platform::EventType;
    if (!keyThatEndedWatching) {
        return false;
    }
    const bool isKey = event.type == EventType::KeyDown || event.type == EventType::KeyUp;
    const bool focus = event.type == EventType::FocusGained || event.type == EventType::FocusLost;
    const bool sameKey = isKey && event.virtualKey == *keyThatEndedWatching;
    if (focus || (event.type == EventType::KeyDown && !sameKey) ||
        (event.type == EventType::KeyUp && sameKey)) {
        keyThatEndedWatching.reset();
        return sameKey;
    }
    return sameKey;
}

// While a replay is watched the player's keys, pads and focus changes go to
// the watching, never to the game; the window's own events go on.
bool watchTakes(const platform::Event& event) {
    using platform::EventType;
    if (endingKeyTakes(event)) {
        return true;
    }
    if (!watchingReplay()) {
        return false;
    }
    switch (event.type) {
        case EventType::KeyDown:
            takeWatchKey(event.virtualKey, keyBindings().gameKeyOf(event.virtualKey) == vk::Pause,
                         platform::nowMicroseconds());
            if (!watchingReplay()) {
                keyThatEndedWatching = event.virtualKey;
            }
            return true;
        case EventType::FocusGained:
        case EventType::FocusLost:
            noteWatchFocus(event.type == EventType::FocusGained);
            return true;
        case EventType::KeyUp:
        case EventType::PadDown:
        case EventType::PadUp:
            return true;
        case EventType::Size:
        case EventType::Close:
        case EventType::Quit:
        case EventType::ToggleFullscreen:
        case EventType::Hidden:
        case EventType::Exposed:
            return false;
    }
    return false;
}

}  // namespace

void useKeyBindings(const Settings& settings) {
    keyBindings() = KeyBindings(settings);
}

void windowProc(const platform::Event& event) {
    using platform::EventType;
    if (watchTakes(event)) {
        return;
    }
    switch (event.type) {
        case EventType::Size:
            resizeScene(event.width, event.height);
            windowFrame().resized();
            break;
        // While the window is hidden nothing is drawn and the timers rest,
        // until it is exposed or takes the focus again.
        case EventType::Hidden:
            windowFrame().hidden();
            setWindowHidden(true);
            break;
        case EventType::Exposed:
            windowFrame().exposed();
            setWindowHidden(false);
            break;
        case EventType::FocusGained:
            setWindowHidden(false);
            onFocusGained();
            break;
        case EventType::FocusLost:
            onFocusLost();
            break;
        case EventType::Close:
            requestQuit();
            break;
        case EventType::ToggleFullscreen:
            platform::setFullscreen(!platform::isFullscreen());
            break;
        case EventType::KeyDown:
            if (takeScreenKey(event.virtualKey)) {
                break;
            }
            if (const std::optional<int> key =
                    keyBindings().press(event.virtualKey, snapshotGameState().menuVisible)) {
                onKeyDown(*key);
            }
            break;
        case EventType::KeyUp:
            if (const std::optional<int> key = keyBindings().release(event.virtualKey)) {
                onKeyUp(*key);
            }
            break;
        case EventType::PadDown:
            // The pad works the game, never the screens over it.
            if (openScreen() == ShellScreen::none) {
                takePadEvent(event, platform::nowMicroseconds());
            }
            break;
        case EventType::PadUp:
            takePadEvent(event, platform::nowMicroseconds());
            break;
        case EventType::Quit:
            break;
    }
}

// A frame is drawn only when the window needs one, at most once a refresh
// period; otherwise the loop sleeps until an event, a tick that changed the
// picture (wakeForNewPicture), an answer of the records writer, a held pad
// direction's next repeat or the next tick of a replay being watched, which
// the loop plays itself.
void runMainLoop(RecordsWriter& records) {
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
        showStoredGames(records.takeAnswers());
        showStoredReplays(records.takeReplayAnswers());
        const std::uint64_t now = platform::nowMicroseconds();
        std::uint64_t wakeAt = platform::kNoDeadline;
        if (watchingReplay()) {
            wakeAt = advanceWatching(now).value_or(platform::kNoDeadline);
        } else {
            if (openScreen() == ShellScreen::none) {
                repeatHeldPadKeys(now);
            }
            wakeAt = nextPadRepeat().value_or(platform::kNoDeadline);
        }
        const PlaySnapshot snapshot = snapshotPlay();
        const FramePicture picture =
            pictureOf(snapshot.game, snapshot.session, overlayOf(snapshot));
        if (windowFrame().needsFrame(picture)) {
            if (now >= nextFrame) {
                nextFrame = now + period;
                drawAndPresent(snapshot, picture);
                continue;
            }
            wakeAt = std::min(wakeAt, nextFrame);
        }
        platform::waitForEvent(wakeAt);
    }
}

void wakeForNewPicture() {
    const PlaySnapshot snapshot = snapshotPlay();
    if (windowFrame().wakesLoop(pictureOf(snapshot.game, snapshot.session, overlayOf(snapshot)))) {
        platform::wakeEventLoop();
    }
}
