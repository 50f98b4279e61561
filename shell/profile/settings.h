// The player's settings: which physical keys stand for each of the game's
// actions, and how the game looks. Keys are virtual-key codes as the ports
// deliver them (see key_names.h).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a bound key does in the game, each through one key of the game.
enum class Action : std::uint8_t { Left, Right, Turn, Down, Drop, Sound, Pause, Panel };
inline constexpr std::size_t kActionCount = 8;

struct Settings {
    // The physical keys of each action, indexed by Action; no key is in two
    // lists. An empty list leaves the action without a key.
    std::array<std::vector<int>, kActionCount> bindings;
    // Whether the side panel is shown from the start: unless the file says,
    // it is, but not in the classic view.
    bool panelOn = true;
    // The game's first look and keys, without the additions made since.
    bool classicView = false;
    // The language of the game's text, "zh" or "en"; empty when the player
    // has not chosen one.
    std::string language;
    // The level new games start at, 1 to 7, and whether the sound effects
    // are on at the start.
    int startingLevel = 1;
    bool soundOn = true;

    bool operator==(const Settings&) const = default;
};

// The settings when the player has written none: every action on the key
// the game itself uses for it, and the pause on P as well.
Settings defaultSettings();

// The game's key for an action (vk::Left for Left, vk::Up for Turn...).
int gameKeyOf(Action action);

// The action's name in the settings file ("left", "turn"...).
std::string_view nameOf(Action action);
std::optional<Action> actionNamed(std::string_view name);

// Keys that keep their meaning whatever the settings say: Escape, Return,
// X and Q of the game, R and O, which open the records and the settings
// screens, and F10 and F11, which the shell keeps for the system and for
// fullscreen and which never reach the game.
bool isFixedKey(int virtualKey);

// The fixed keys as every text names them: the settings file's comment,
// --print-settings, the README and the manual (Enter is the key SDL names
// Return).
inline constexpr std::string_view kFixedKeysText = "Escape, Enter, X, Q, R, O, F10 and F11";
