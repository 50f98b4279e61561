/*
 * Turns the polled state of the XInput slots into a queue of pad events. takeGamepadEvent reads
 * the slots only when that queue is empty; readSlot drops a state it has already taken, and
 * takeState passes a new one to `sources` along with the queue. No slot is read before
 * openGamepads. The shared state has no lock, so all calls belong on one thread.
 */
#include "shell/platform/win32/win32_gamepad.h"

#include <windows.h>
#include <xinput.h>

#include <array>
#include <deque>

#include "shell/platform/pad_sources.h"

namespace {

using platform::PadControl;

// In microseconds, as nowMicroseconds counts. Asking XInput about an empty slot is slow, so it is
// not done on every pump.
constexpr std::uint64_t kReconnectPeriod = 1000000;

struct Slot {
    bool connected = false;
    DWORD packet = 0;
    // Counts only while the slot is not connected; 0 lets the first read happen at once.
    std::uint64_t nextLook = 0;
};

bool reading = false;
std::array<Slot, XUSER_MAX_COUNT> slots{};
platform::PadSources sources;
std::deque<platform::Event> pending;

struct ButtonControl {
    WORD mask;
    PadControl control;
    platform::PadSource source;
};

// The d-pad has a source of its own because the stick drives the same four directions.
constexpr ButtonControl kButtons[] = {
    {XINPUT_GAMEPAD_DPAD_LEFT, PadControl::Left, platform::kPadDpad},
    {XINPUT_GAMEPAD_DPAD_RIGHT, PadControl::Right, platform::kPadDpad},
    {XINPUT_GAMEPAD_DPAD_UP, PadControl::Up, platform::kPadDpad},
    {XINPUT_GAMEPAD_DPAD_DOWN, PadControl::Down, platform::kPadDpad},
    {XINPUT_GAMEPAD_A, PadControl::Confirm, platform::kPadButton},
    {XINPUT_GAMEPAD_B, PadControl::Drop, platform::kPadButton},
    {XINPUT_GAMEPAD_START, PadControl::Start, platform::kPadButton},
    {XINPUT_GAMEPAD_BACK, PadControl::Back, platform::kPadButton},
    {XINPUT_GAMEPAD_Y, PadControl::Pause, platform::kPadButton},
};

// XInput's stick points up for positive values; the pad controls take up as
// negative, like SDL.
int downward(SHORT thumbY) {
    // Maps the SHORT range onto itself: 32767 becomes -32768 and -32768 becomes 32767, where plain
    // negation would give 32768.
    return -1 - static_cast<int>(thumbY);
}

void takeState(int pad, const XINPUT_GAMEPAD& state) {
    for (const ButtonControl& entry : kButtons) {
        sources.set(pad, entry.control, entry.source, (state.wButtons & entry.mask) != 0, pending);
    }
    sources.setStickAxis(pad, PadControl::Left, PadControl::Right, state.sThumbLX, pending);
    sources.setStickAxis(pad, PadControl::Up, PadControl::Down, downward(state.sThumbLY), pending);
}

void readSlot(int pad, std::uint64_t now) {
    Slot& slot = slots[static_cast<std::size_t>(pad)];
    if (!slot.connected && now < slot.nextLook) {
        return;
    }
    XINPUT_STATE state{};
    if (::XInputGetState(static_cast<DWORD>(pad), &state) != ERROR_SUCCESS) {
        if (slot.connected) {
            sources.forget(pad, pending);
        }
        slot = Slot{false, 0, now + kReconnectPeriod};
        return;
    }
    // An equal packet number means an unchanged state. The connected test matters because a newly
    // found pad may report 0, the number an empty slot holds.
    if (slot.connected && state.dwPacketNumber == slot.packet) {
        return;
    }
    slot.connected = true;
    slot.packet = state.dwPacketNumber;
    takeState(pad, state.Gamepad);
}

}  // namespace

namespace win32 {

bool takeGamepadEvent(platform::Event& event) {
    // Queued changes go out before the slots are read again, so they keep their order.
    if (reading && pending.empty()) {
        const std::uint64_t now = platform::nowMicroseconds();
        for (int pad = 0; pad < static_cast<int>(slots.size()); ++pad) {
            readSlot(pad, now);
        }
    }
    if (pending.empty()) {
        return false;
    }
    event = pending.front();
    pending.pop_front();
    return true;
}

// Answers from the last read without asking XInput, so a new pad counts only after
// takeGamepadEvent has found it.
bool gamepadConnected() {
    for (const Slot& slot : slots) {
        if (slot.connected) {
            return true;
        }
    }
    return false;
}

}  // namespace win32

namespace platform {

void openGamepads() {
    reading = true;
}

void closeGamepads() {
    reading = false;
    slots = {};
    sources = {};
    pending.clear();
}

// The keyboard settings of the control panel: a delay of 0 to 3 quarter
// seconds past the first, a speed of 0 (about 2.5 a second) to 31 (about 30).
KeyRepeat keyRepeat() {
    DWORD delay = 1;
    DWORD speed = 31;
    ::SystemParametersInfoW(SPI_GETKEYBOARDDELAY, 0, &delay, 0);
    ::SystemParametersInfoW(SPI_GETKEYBOARDSPEED, 0, &speed, 0);
    // Speed 31 gives 30 a second, a period of 33333 microseconds; speed 0 gives 400000. A delay of
    // 1 gives 500000.
    const double perSecond = 2.5 + 27.5 * static_cast<double>(speed > 31 ? 31 : speed) / 31.0;
    return {(static_cast<std::uint64_t>(delay > 3 ? 3 : delay) + 1) * 250000,
            static_cast<std::uint64_t>(1e6 / perSecond)};
}

}  // namespace platform
