// The SDL2 port's event pump and clock.
#include <SDL.h>

#include <deque>
#include <optional>

#include "shell/platform/platform.h"
#include "shell/platform/sdl2/sdl2_gamepad.h"
#include "shell/platform/sdl2/sdl2_keymap.h"

namespace {

// The window's new size in the drawable's pixels: the event's own size is
// in the desktop's units.
platform::Event sizeEvent(Uint32 windowId) {
    platform::Event size{platform::EventType::Size};
    SDL_GL_GetDrawableSize(SDL_GetWindowFromID(windowId), &size.width, &size.height);
    return size;
}

// Folds SDL's window events into the few the game acts on. Several causes share one result: shown,
// restored and exposed all report Exposed, hidden and minimised both report Hidden.
std::optional<platform::Event> windowEvent(const SDL_WindowEvent& window) {
    using platform::EventType;
    switch (window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return sizeEvent(window.windowID);
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return platform::Event{EventType::FocusGained};
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return platform::Event{EventType::FocusLost};
        case SDL_WINDOWEVENT_CLOSE:
            return platform::Event{EventType::Close};
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_EXPOSED:
            return platform::Event{EventType::Exposed};
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
            return platform::Event{EventType::Hidden};
        default:
            return std::nullopt;
    }
}

std::optional<platform::Event> keyEvent(const SDL_KeyboardEvent& key, platform::EventType type) {
    // Tested before the system keys, because Alt+Enter is one of those as well and would be
    // dropped there. Only the first press toggles; auto-repeats and the release are swallowed, so
    // holding F11 switches once.
    if (sdl2::isFullscreenToggle(key.keysym.sym, key.keysym.mod)) {
        if (type == platform::EventType::KeyDown && key.repeat == 0) {
            return platform::Event{platform::EventType::ToggleFullscreen};
        }
        return std::nullopt;
    }
    if (sdl2::isSystemKey(key.keysym.sym, key.keysym.mod)) {
        return std::nullopt;
    }
    const std::optional<int> virtualKey = sdl2::virtualKeyOf(key.keysym.sym);
    if (!virtualKey) {
        return std::nullopt;
    }
    return platform::Event{type, 0, 0, *virtualKey};
}

// Every auto-repeat of a held key arrives as another key-down.
std::optional<platform::Event> translate(const SDL_Event& event) {
    using platform::EventType;
    switch (event.type) {
        case SDL_WINDOWEVENT:
            return windowEvent(event.window);
        case SDL_KEYDOWN:
            return keyEvent(event.key, EventType::KeyDown);
        case SDL_KEYUP:
            return keyEvent(event.key, EventType::KeyUp);
        case SDL_QUIT:
            return platform::Event{EventType::Quit};
        default:
            return std::nullopt;
    }
}

// One gamepad event may press and release several controls at once.
std::deque<platform::Event> padEvents;

bool takePadEvent(platform::Event& event) {
    if (padEvents.empty()) {
        return false;
    }
    event = padEvents.front();
    padEvents.pop_front();
    return true;
}

}  // namespace

namespace platform {

// Hands out one translated event, or returns false once SDL's queue is drained. Pad events left
// from an earlier call go first, which keeps them ahead of anything SDL received later.
bool pollEvent(Event& event) {
    if (takePadEvent(event)) {
        return true;
    }
    SDL_Event raw;
    while (SDL_PollEvent(&raw) != 0) {
        if (sdl2::isGamepadEvent(raw)) {
            sdl2::translateGamepadEvent(raw, padEvents);
            if (takePadEvent(event)) {
                return true;
            }
            // A pad event may yield nothing, such as a button with no control assigned; the loop
            // then moves on and does not report an empty queue.
            continue;
        }
        if (const std::optional<Event> translated = translate(raw)) {
            event = *translated;
            return true;
        }
    }
    return false;
}

// Blocks until an event is queued or the deadline, on the clock of nowMicroseconds, has come. The
// null event pointer leaves the event in SDL's queue for pollEvent to fetch.
void waitForEvent(std::uint64_t deadlineMicroseconds) {
    if (deadlineMicroseconds == kNoDeadline) {
        SDL_WaitEvent(nullptr);
        return;
    }
    const std::uint64_t now = nowMicroseconds();
    if (now >= deadlineMicroseconds) {
        return;
    }
    // Rounds up to whole milliseconds: 1500 microseconds left wait 2 ms. Rounding down would turn
    // the last part of a millisecond into a wait of 0 and make the caller spin until the deadline.
    const auto milliseconds = static_cast<int>((deadlineMicroseconds - now + 999) / 1000);
    SDL_WaitEventTimeout(nullptr, milliseconds);
}

// An event of its own type, which the pump takes and drops like every event
// it does not translate.
void wakeEventLoop() {
    // Registered once, on the first call; each registration takes another number from SDL's
    // limited range of user events.
    static const Uint32 wakeType = SDL_RegisterEvents(1);
    SDL_Event wake{};
    wake.type = wakeType;
    SDL_PushEvent(&wake);
}

void openGamepads() {
    sdl2::openGamepads();
}

void closeGamepads() {
    // Drops pad events still waiting, so none is delivered after the pads are closed.
    padEvents.clear();
    sdl2::closeGamepads();
}

std::uint64_t nowMicroseconds() {
    static const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 counter = SDL_GetPerformanceCounter();
    // Whole seconds and the remainder are scaled separately, because counter * 1000000 would
    // overflow 64 bits after about five hours at 1 GHz. With a frequency of 1000, a counter of
    // 2500 gives 2000000 + 500000.
    return counter / frequency * 1000000 + counter % frequency * 1000000 / frequency;
}

}  // namespace platform
