// The settings screen's model: its rows (each action with its keys, then
// the panel, the language, the sound and the starting level), the row
// chosen, the capture of a new key and its refusals, and the notice under
// the rows. It takes the physical keys, before the bindings map them, and
// changes its copy of the settings; the caller puts each change to work
// and saves it (settings_store.h: saveSettings). No file, window or game
// state is touched here.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "shell/profile/settings.h"
#include "shell/texts/language.h"

// The rows after the actions', in their order.
enum class ChoiceRow : std::size_t {
    Panel = kActionCount,
    Language,
    Sound,
    StartingLevel,
};
inline constexpr std::size_t kSettingsRows = kActionCount + 4;

// The screen as a frame shows it, in one language, UTF-8.
struct SettingsScreenView {
    std::string title;
    struct Row {
        std::string label;
        std::string value;

        bool operator==(const Row&) const = default;
    };
    std::vector<Row> rows;
    std::size_t chosenRow = 0;
    // A key is awaited for the chosen row's action.
    bool capturing = false;
    // The request for a key, a refusal or a failed save; empty otherwise.
    std::string notice;
    std::string hint;

    bool operator==(const SettingsScreenView&) const = default;
};

class SettingsScreen {
  public:
    // The screen opens on the settings in force, the language in force
    // among them (settings.language may be empty: the game's own choice).
    SettingsScreen(const Settings& settings, Language language);

    enum class Answer {
        Nothing,
        // Only the screen's look changed: the row, a notice.
        Moved,
        // The settings changed: put settings() to work and save them.
        Changed,
        // Escape outside a capture: the screen closes.
        Closed,
    };

    // A physical key pressed (or repeated).
    Answer press(int physicalKey);

    // The save of the last change failed, for the system's reason; the
    // notice says so until the next key.
    void saveFailed(const std::string& cause);

    const Settings& settings() const { return settings_; }
    Language language() const { return language_; }

    SettingsScreenView view() const;

  private:
    Answer pressWhileCapturing(int physicalKey);
    Answer choose();
    Answer change(int step);
    Action chosenAction() const { return static_cast<Action>(chosenRow_); }
    bool onActionRow() const { return chosenRow_ < kActionCount; }

    Settings settings_;
    Language language_;
    std::size_t chosenRow_ = 0;
    bool capturing_ = false;
    std::string notice_;
};

// The name of an action as the screen and its notices give it, in a
// language.
std::string_view actionTitle(Action action, Language language);
