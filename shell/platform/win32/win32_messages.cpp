#include "shell/platform/win32/win32_messages.h"

namespace {

// Bit 30 of a key message's lParam: the key was down before, an auto-repeat.
bool isRepeat(LPARAM lParam) {
    return (static_cast<unsigned long long>(lParam) & (1ULL << 30)) != 0;
}

// F11, and Alt+Enter (a system key), pressed: the fullscreen toggle, once a
// press. Their repeats and releases are no events at all.
std::optional<platform::Event> fullscreenToggle(LPARAM lParam) {
    if (isRepeat(lParam)) {
        return std::nullopt;
    }
    return platform::Event{platform::EventType::ToggleFullscreen};
}

// A press or release of F11, or of Enter with Alt held (a system key).
bool isFullscreenKey(UINT message, WPARAM wParam) {
    const bool keyMessage = message == WM_KEYDOWN || message == WM_KEYUP;
    const bool systemKeyMessage = message == WM_SYSKEYDOWN || message == WM_SYSKEYUP;
    return (keyMessage && wParam == VK_F11) || (systemKeyMessage && wParam == VK_RETURN);
}

}  // namespace

namespace win32 {

std::optional<platform::Event> eventOfMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (isFullscreenKey(message, wParam)) {
        return message == WM_KEYDOWN || message == WM_SYSKEYDOWN ? fullscreenToggle(lParam)
                                                                 : std::nullopt;
    }
    using platform::Event;
    using platform::EventType;
    switch (message) {
        case WM_SIZE:
            if (wParam == SIZE_MINIMIZED) {
                return Event{EventType::Hidden};
            }
            // The client size, each half of lParam taken as unsigned.
            return Event{EventType::Size, LOWORD(lParam), HIWORD(lParam), 0};
        case WM_SETFOCUS:
            return Event{EventType::FocusGained};
        case WM_KILLFOCUS:
            return Event{EventType::FocusLost};
        case WM_CLOSE:
            return Event{EventType::Close};
        case WM_KEYDOWN:
            return Event{EventType::KeyDown, 0, 0, static_cast<int>(wParam)};
        case WM_KEYUP:
            return Event{EventType::KeyUp, 0, 0, static_cast<int>(wParam)};
        default:
            return std::nullopt;
    }
}

}  // namespace win32
