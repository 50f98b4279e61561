// What both ports share in reading gamepads: a pad control is down while any
// pad holds it through any of its sources (d-pad, stick or button), and a
// stick presses a direction with some hysteresis. The ports feed it what the
// pads report and pass on the control changes it answers.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>

#include "shell/platform/platform.h"

namespace platform {

enum PadSource : std::uint8_t { kPadDpad = 1, kPadStick = 2, kPadButton = 4 };

class PadSources {
  public:
    // Sets or clears one source of one control on one pad; appends PadDown
    // or PadUp when that changes whether the control is down at all.
    void set(int pad, PadControl control, PadSource source, bool on, std::deque<Event>& out);
    // Sets both directions along one stick axis from its position, from
    // -32768 (left, up) to 32767 (right, down).
    void setStickAxis(int pad, PadControl negative, PadControl positive, int value,
                      std::deque<Event>& out);
    // A pad pulled out lets go of everything it held.
    void forget(int pad, std::deque<Event>& out);

  private:
    using Held = std::array<std::uint8_t, kPadControlCount>;
    bool anyPadHolds(PadControl control) const;
    bool heldBy(int pad, PadControl control, PadSource source) const;
    std::map<int, Held> pads_;
};

}  // namespace platform
