// The web port's events and clock: keys from the page's window (their key
// codes are the virtual-key codes), its focus, visibility and size, all
// queued for the main loop, which the page's frames drive.
#include "shell/platform/web/web_events.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <deque>

namespace {

constexpr int kF10 = 0x79;
constexpr int kF11 = 0x7A;
constexpr int kEnter = 0x0D;

std::deque<platform::Event> events;
bool focused = false;

void gainFocus() {
    if (!focused) {
        focused = true;
        web::postEvent({platform::EventType::FocusGained});
    }
}

void loseFocus() {
    if (focused) {
        focused = false;
        web::postEvent({platform::EventType::FocusLost});
    }
}

bool isFullscreenToggle(const EmscriptenKeyboardEvent& key) {
    return key.keyCode == kF11 || (key.altKey && key.keyCode == kEnter);
}

// Alt with a key and F10 work the browser's menus, as system keys work the
// desktop's; Ctrl and the meta key make the browser's own shortcuts.
bool belongsToBrowser(const EmscriptenKeyboardEvent& key) {
    return key.altKey || key.keyCode == kF10 || key.ctrlKey || key.metaKey;
}

EM_BOOL onKey(int eventType, const EmscriptenKeyboardEvent* key, void*) {
    const bool down = eventType == EMSCRIPTEN_EVENT_KEYDOWN;
    if (down) {
        web::startSoundAtGesture();
        // A key reaches only a page that has the focus, whatever it said.
        gainFocus();
    }
    if (isFullscreenToggle(*key)) {
        if (down && !key->repeat) {
            web::postEvent({platform::EventType::ToggleFullscreen});
        }
        return EM_TRUE;
    }
    if (belongsToBrowser(*key) || key->keyCode <= 0 || key->keyCode > 0xFE) {
        return EM_FALSE;
    }
    const platform::EventType type =
        down ? platform::EventType::KeyDown : platform::EventType::KeyUp;
    web::postEvent({type, 0, 0, static_cast<int>(key->keyCode)});
    // Arrows and Space would scroll the page, Tab move the focus.
    return EM_TRUE;
}

EM_BOOL onFocus(int eventType, const EmscriptenFocusEvent*, void*) {
    eventType == EMSCRIPTEN_EVENT_FOCUS ? gainFocus() : loseFocus();
    return EM_FALSE;
}

// A hidden page acts as a minimised window that lost the focus.
EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* change, void*) {
    if (change->hidden) {
        loseFocus();
        web::postEvent({platform::EventType::Hidden});
    } else {
        web::postEvent({platform::EventType::Exposed});
    }
    return EM_FALSE;
}

EM_BOOL onResize(int, const EmscriptenUiEvent*, void*) {
    const platform::PixelSize size = web::fitCanvasToPage();
    web::postEvent({platform::EventType::Size, size.width, size.height});
    return EM_FALSE;
}

EM_JS(int, pageHasFocus, (), { return document.hasFocus() ? 1 : 0; });

}  // namespace

namespace web {

void postEvent(const platform::Event& event) {
    events.push_back(event);
}

void listenToPage() {
    const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
    emscripten_set_keydown_callback(window, nullptr, EM_FALSE, onKey);
    emscripten_set_keyup_callback(window, nullptr, EM_FALSE, onKey);
    emscripten_set_focus_callback(window, nullptr, EM_FALSE, onFocus);
    emscripten_set_blur_callback(window, nullptr, EM_FALSE, onFocus);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, onVisibility);
    emscripten_set_resize_callback(window, nullptr, EM_FALSE, onResize);
    if (pageHasFocus() != 0) {
        gainFocus();
    }
}

platform::PixelSize fitCanvasToPage() {
    double cssWidth = 0.0;
    double cssHeight = 0.0;
    emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
    const double ratio = emscripten_get_device_pixel_ratio();
    const platform::PixelSize size{static_cast<int>(std::lround(cssWidth * ratio)),
                                   static_cast<int>(std::lround(cssHeight * ratio))};
    emscripten_set_canvas_element_size("#canvas", size.width, size.height);
    return size;
}

}  // namespace web

namespace platform {

bool pollEvent(Event& event) {
    if (events.empty()) {
        return false;
    }
    event = events.front();
    events.pop_front();
    return true;
}

// The page's frames run the loop: nothing ever waits in it.
void waitForEvent(std::uint64_t) {}
void wakeEventLoop() {}

// The Gamepad API is not read: the page is played from the keyboard.
void openGamepads() {}
void closeGamepads() {}

// The browser repeats held keys itself; a held pad direction would repeat
// at the common desktop rate.
KeyRepeat keyRepeat() {
    return {500000, 33000};
}

std::uint64_t nowMicroseconds() {
    return static_cast<std::uint64_t>(emscripten_get_now() * 1000.0);
}

double refreshRateHz() {
    return 60.0;
}

}  // namespace platform
