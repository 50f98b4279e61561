// What a gamepad does in the game. The ports report the pad's controls as
// they are pressed and released; here they become the keys they stand for,
// and the held directions repeat at the keyboard's pace, so a pad drives
// exactly the key handlers a keyboard drives.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "shell/platform/platform.h"

// The key a pad control stands for while the menu is shown or hidden: the
// confirm button turns the piece in play and chooses the item in the menu.
int keyOfPadControl(platform::PadControl control, bool menuVisible);

// Whether holding the control repeats its key, as a held arrow key does.
bool padControlRepeats(platform::PadControl control);

// The held pad controls, the key each one pressed, and when the held
// directions repeat next.
class PadKeys {
  public:
    // delay: from the press to the first repeat; interval: between repeats.
    PadKeys(std::uint64_t delayMicroseconds, std::uint64_t intervalMicroseconds);

    // The key the control presses now; it stays that control's key until it
    // is released, whatever the menu does meanwhile.
    int press(platform::PadControl control, bool menuVisible, std::uint64_t now);
    // The key the control had pressed, or none when it was not held.
    std::optional<int> release(platform::PadControl control);

    // The keys whose repeat is due at `now`, each once, in control order.
    std::vector<int> dueRepeats(std::uint64_t now);
    // When the next repeat is due, if a repeating control is held.
    std::optional<std::uint64_t> nextRepeat() const;

  private:
    struct Held {
        int key = 0;
        std::optional<std::uint64_t> repeatDue;
    };
    std::uint64_t delay_;
    std::uint64_t interval_;
    std::array<std::optional<Held>, platform::kPadControlCount> held_{};
};
