#include "shell/platform/win32/win32_window_proc.h"

#include <deque>
#include <optional>

#include "shell/platform/win32/win32_messages.h"

namespace {

// Filled and emptied on the window's thread only. Messages arrive here both
// from the queue (through the pump's dispatch) and sent directly by the
// system, for instance the size and focus messages of showing the window,
// before the shell's loop runs: all of them wait here in order.
std::deque<platform::Event> pendingEvents;

}  // namespace

namespace win32 {

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // A paint validates the window, so the next one comes only when the
    // window is uncovered, restored or resized: the shell draws again then.
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        ::BeginPaint(window, &paint);
        ::EndPaint(window, &paint);
        pendingEvents.push_back(platform::Event{platform::EventType::Exposed});
        return 0;
    }
    // On a monitor of another DPI the window takes the size the system
    // suggests, which keeps its size on screen; fullscreen keeps its own.
    if (message == WM_DPICHANGED) {
        if ((::GetWindowLongPtrW(window, GWL_STYLE) & WS_POPUP) == 0) {
            const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
            ::SetWindowPos(window, nullptr, suggested.left, suggested.top,
                           suggested.right - suggested.left, suggested.bottom - suggested.top,
                           SWP_NOZORDER | SWP_NOACTIVATE);
        }
        return 0;
    }
    // The character of Alt+Enter, the fullscreen toggle: no menu, no beep.
    if (message == WM_SYSCHAR && wParam == VK_RETURN) {
        return 0;
    }
    if (const std::optional<platform::Event> event = eventOfMessage(message, wParam, lParam)) {
        pendingEvents.push_back(*event);
        return 0;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

bool takePendingEvent(platform::Event& event) {
    if (pendingEvents.empty()) {
        return false;
    }
    event = pendingEvents.front();
    pendingEvents.pop_front();
    return true;
}

void dropPendingEvents() {
    pendingEvents.clear();
}

}  // namespace win32
