// The game key that a physical key press stands for under the player's
// settings. A key's release stands for the game key its press stood for,
// so a key is released as the same game key it was pressed as.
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

    // A press (or a repeat of a held key). In the menu the arrows Up and
    // Down are the menu's own whatever the settings made of them, beside
    // the keys bound to turn and down: with Enter and Escape fixed, no
    // settings can leave the player in a menu whose highlight cannot move
    // (empty bindings, keys the keyboard lacks). Elsewhere, gameKeyOf. A
    // held key stays the game key it was first pressed as.
    std::optional<int> press(int physicalKey, bool inMenu);

    // A release: the game key of the key's press, and the key is no longer
    // held.
    std::optional<int> release(int physicalKey);

  private:
    static constexpr int kNoKey = -1;
    static constexpr int kNotHeld = -2;
    static constexpr std::size_t kCodeCount = 256;

    // Indexed by physical code; codes from kCodeCount up pass through.
    std::array<int, kCodeCount> gameKeys_{};
    // What each held key was pressed as: a game key, kNoKey, or kNotHeld.
    std::array<int, kCodeCount> pressedAs_{};
};
