// The game key that a physical key press stands for under the player's
// settings. Key-down and key-up events both go through it, so a key is
// released as the same game key it was pressed as.
#pragma once

#include <array>
#include <optional>

#include "shell/profile/settings.h"

class KeyBindings {
  public:
    explicit KeyBindings(const Settings& settings);

    // A key bound to an action gives that action's game key. A default key
    // of an action that the settings moved to other keys gives none: the
    // event is dropped. Every other key, the fixed keys among them, passes
    // through as it is, so with the default settings each key acts as it
    // always has (the game records keys it has no use for, and a held key
    // takes part in every later key-down).
    std::optional<int> gameKeyOf(int physicalKey) const;

  private:
    static constexpr int kNoKey = -1;
    static constexpr std::size_t kCodeCount = 256;

    // Indexed by physical code; codes from kCodeCount up pass through.
    std::array<int, kCodeCount> gameKeys_{};
};
