// The Windows port's event pump and clock. The pump takes queued messages
// with PeekMessageW and dispatches them to the window procedure, which keeps
// those that stand for events.
#include <windows.h>

#include "shell/platform/platform.h"
#include "shell/platform/win32/win32_gamepad.h"
#include "shell/platform/win32/win32_window_proc.h"

namespace {

// XInput wakes nobody: with a pad connected, waiting stops this often to
// read it.
constexpr std::uint64_t kPadReadPeriod = 8000;

// The thread that runs the pump: the program's main thread, which made the
// window. A message posted to it with no window wakes its wait and is
// dispatched to nobody.
const DWORD pumpThread = ::GetCurrentThreadId();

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
    const DWORD milliseconds = deadlineMicroseconds == kNoDeadline
                                   ? INFINITE
                                   : static_cast<DWORD>((deadlineMicroseconds - now + 999) / 1000);
    ::MsgWaitForMultipleObjectsEx(0, nullptr, milliseconds, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

void wakeEventLoop() {
    ::PostThreadMessageW(pumpThread, WM_APP, 0, 0);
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
