/*
 * Turns pad events and due repeats into calls of the keyboard handlers, through one PadKeys object
 * that the functions here share.
 */
#include "shell/input/gamepad_input.h"

#include <mutex>

#include "game/game_lock.h"
#include "game/game_state.h"
#include "game/keyboard.h"
#include "shell/input/gamepad_controls.h"

namespace {

PadKeys& padKeys() {
    // This pace holds only until startGamepadInput puts the platform's own in its place.
    static PadKeys keys{500000, 33000};
    return keys;
}

bool menuVisible() {
    // The lock ends with this function, so takePadEvent does not hold it when it calls onKeyDown.
    const std::lock_guard lock(gameMutex());
    return gameState.menuVisible;
}

}  // namespace

void startGamepadInput() {
    const platform::KeyRepeat repeat = platform::keyRepeat();
    // Assigning a new object also forgets any control held until now.
    padKeys() = PadKeys{repeat.delayMicroseconds, repeat.intervalMicroseconds};
    platform::openGamepads();
}

void stopGamepadInput() {
    platform::closeGamepads();
}

void takePadEvent(const platform::Event& event, std::uint64_t now) {
    if (event.type == platform::EventType::PadDown) {
        onKeyDown(padKeys().press(event.padControl, menuVisible(), now));
    } else if (event.type == platform::EventType::PadUp) {
        // A release of a control that was not held gives no key, so no key-up is sent.
        if (const std::optional<int> key = padKeys().release(event.padControl)) {
            onKeyUp(*key);
        }
    }
}

void repeatHeldPadKeys(std::uint64_t now) {
    for (const int key : padKeys().dueRepeats(now)) {
        onKeyDown(key);
    }
}

std::optional<std::uint64_t> nextPadRepeat() {
    return padKeys().nextRepeat();
}
