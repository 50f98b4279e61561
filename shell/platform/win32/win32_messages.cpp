#include "shell/platform/win32/win32_messages.h"

namespace win32 {

std::optional<platform::Event> eventOfMessage(UINT message, WPARAM wParam, LPARAM lParam) {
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
