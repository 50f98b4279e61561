/*
 * Merges what several pads report into one state per control. Each pad keeps a byte of source bits
 * for each control, and every change goes through set, which compares the state over all pads
 * before and after and appends an event only when it differs.
 */
#include "shell/platform/pad_sources.h"

namespace platform {

namespace {

// A stick presses a direction past half its travel and lets it go below a
// quarter, so a stick resting near the threshold does not chatter.
constexpr int kStickPress = 16384;
constexpr int kStickRelease = 8192;

std::size_t slotOf(PadControl control) {
    return static_cast<std::size_t>(control);
}

}  // namespace

void PadSources::set(int pad, PadControl control, PadSource source, bool on,
                     std::deque<Event>& out) {
    const bool wasDown = anyPadHolds(control);
    // The first report from a pad creates its entry here, with all bits clear.
    std::uint8_t& sources = pads_[pad][slotOf(control)];
    // With d-pad (1) and stick (2) both on, the byte is 3; clearing the d-pad leaves 2, so the
    // control stays down and no event is sent.
    sources = static_cast<std::uint8_t>(on ? (sources | source) : (sources & ~source));
    const bool isDown = anyPadHolds(control);
    if (wasDown != isDown) {
        Event event;
        event.type = isDown ? EventType::PadDown : EventType::PadUp;
        event.padControl = control;
        out.push_back(event);
    }
}

void PadSources::setStickAxis(int pad, PadControl negative, PadControl positive, int value,
                              std::deque<Event>& out) {
    // The limit depends on whether the stick already holds the direction: at -10000 a held one
    // stays down, while one not held stays up until -16384.
    const bool negativeOn =
        heldBy(pad, negative, kPadStick) ? value < -kStickRelease : value <= -kStickPress;
    const bool positiveOn =
        heldBy(pad, positive, kPadStick) ? value > kStickRelease : value >= kStickPress;
    set(pad, negative, kPadStick, negativeOn, out);
    set(pad, positive, kPadStick, positiveOn, out);
}

void PadSources::forget(int pad, std::deque<Event>& out) {
    if (pads_.count(pad) == 0) {
        return;
    }
    for (int control = 0; control < kPadControlCount; ++control) {
        // Clearing through set sends PadUp only where no other pad still holds the control.
        for (const PadSource source : {kPadDpad, kPadStick, kPadButton}) {
            set(pad, static_cast<PadControl>(control), source, false, out);
        }
    }
    pads_.erase(pad);
}

bool PadSources::anyPadHolds(PadControl control) const {
    for (const auto& [pad, held] : pads_) {
        if (held[slotOf(control)] != 0) {
            return true;
        }
    }
    return false;
}

bool PadSources::heldBy(int pad, PadControl control, PadSource source) const {
    const auto found = pads_.find(pad);
    // Looks up with find, so asking about an unknown pad adds no entry and answers false.
    return found != pads_.end() && (found->second[slotOf(control)] & source) != 0;
}

}  // namespace platform
