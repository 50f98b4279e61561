/*
 * Maps pad controls to virtual keys and keeps one slot for each control, indexed by the control's
 * enum value. A press fills the slot with the key and, for a direction, the time of its first
 * repeat; a release empties it and gives the key back. No clock is read here: the caller passes
 * the time in, in the same microseconds as the delay and interval.
 */
#include "shell/input/gamepad_controls.h"

#include "game/virtual_keys.h"

namespace {

std::size_t slotOf(platform::PadControl control) {
    return static_cast<std::size_t>(control);
}

}  // namespace

int keyOfPadControl(platform::PadControl control, bool menuVisible) {
    using platform::PadControl;
    switch (control) {
        case PadControl::Left:
            return vk::Left;
        case PadControl::Right:
            return vk::Right;
        case PadControl::Up:
            return vk::Up;
        case PadControl::Down:
            return vk::Down;
        case PadControl::Confirm:
            return menuVisible ? vk::Return : vk::Up;
        case PadControl::Drop:
            return vk::Space;
        case PadControl::Start:
            return vk::Escape;
        case PadControl::Back:
            return vk::KeyM;
        case PadControl::Pause:
            return vk::Pause;
    }
    return vk::Escape;
}

bool padControlRepeats(platform::PadControl control) {
    using platform::PadControl;
    return control == PadControl::Left || control == PadControl::Right ||
           control == PadControl::Up || control == PadControl::Down;
}

PadKeys::PadKeys(std::uint64_t delayMicroseconds, std::uint64_t intervalMicroseconds)
    : delay_(delayMicroseconds), interval_(intervalMicroseconds) {}

int PadKeys::press(platform::PadControl control, bool menuVisible, std::uint64_t now) {
    // The key is stored, not worked out again at release: Confirm pressed in the menu is released
    // as Return even if the menu has closed since, so the key that went down is the one that comes
    // up.
    Held held{keyOfPadControl(control, menuVisible), std::nullopt};
    if (padControlRepeats(control)) {
        held.repeatDue = now + delay_;
    }
    // A second press without a release between them replaces the slot and starts the delay again.
    held_[slotOf(control)] = held;
    return held.key;
}

std::optional<int> PadKeys::release(platform::PadControl control) {
    std::optional<Held>& slot = held_[slotOf(control)];
    if (!slot) {
        return std::nullopt;
    }
    const int key = slot->key;
    slot.reset();
    return key;
}

// With a delay of 500000 and an interval of 33000, a press at 0 is due at 500000. Asked only at
// 600000, this gives the key once and sets the next repeat to 633000.
std::vector<int> PadKeys::dueRepeats(std::uint64_t now) {
    std::vector<int> keys;
    for (std::optional<Held>& slot : held_) {
        if (slot && slot->repeatDue && *slot->repeatDue <= now) {
            keys.push_back(slot->key);
            // A late wake-up repeats once, then keeps the pace from now.
            slot->repeatDue = now + interval_;
        }
    }
    return keys;
}

std::optional<std::uint64_t> PadKeys::nextRepeat() const {
    std::optional<std::uint64_t> next;
    for (const std::optional<Held>& slot : held_) {
        if (slot && slot->repeatDue && (!next || *slot->repeatDue < *next)) {
            next = slot->repeatDue;
        }
    }
    return next;
}
