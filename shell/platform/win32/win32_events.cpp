// The Windows port's event pump and clock. The pump takes queued messages
// with PeekMessageW and dispatches them to the window procedure, which keeps
// those that stand for events; a paint message means the queue has run dry.
#include <windows.h>

#include "shell/platform/platform.h"
#include "shell/platform/win32/win32_gamepad.h"
#include "shell/platform/win32/win32_window_proc.h"

namespace {

// XInput wakes nobody: with a pad connected, waiting stops this often to
// read it.
constexpr std::uint64_t kPadReadPeriod = 8000;

}  // namespace

namespace platform {

bool pollEvent(Event& event) {
    if (win32::takePendingEvent(event) || win32::takeGamepadEvent(event)) {
        return true;
    }
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != 0) {
        if (message.message == WM_QUIT) {
            event = Event{EventType::Quit};
            return true;
        }
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
        if (win32::takePendingEvent(event)) {
            return true;
        }
        // The system makes a paint message only when no other message waits.
        if (message.message == WM_PAINT) {
            return false;
        }
    }
    return false;
}

void waitForEvent(std::uint64_t deadlineMicroseconds) {
    const std::uint64_t now = nowMicroseconds();
    if (now >= deadlineMicroseconds) {
        return;
    }
    if (win32::gamepadConnected() && deadlineMicroseconds - now > kPadReadPeriod) {
        deadlineMicroseconds = now + kPadReadPeriod;
    }
    const auto milliseconds = static_cast<DWORD>((deadlineMicroseconds - now + 999) / 1000);
    // Paint is left out: the unvalidated window always has one to come.
    ::MsgWaitForMultipleObjectsEx(0, nullptr, milliseconds, QS_ALLINPUT & ~QS_PAINT,
                                  MWMO_INPUTAVAILABLE);
}

std::uint64_t nowMicroseconds() {
    static const LONGLONG frequency = [] {
        LARGE_INTEGER value;
        ::QueryPerformanceFrequency(&value);
        return value.QuadPart;
    }();
    LARGE_INTEGER counter;
    ::QueryPerformanceCounter(&counter);
    const auto ticks = static_cast<std::uint64_t>(counter.QuadPart);
    const auto perSecond = static_cast<std::uint64_t>(frequency);
    return ticks / perSecond * 1000000 + ticks % perSecond * 1000000 / perSecond;
}

}  // namespace platform
