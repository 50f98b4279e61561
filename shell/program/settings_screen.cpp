/*
 * Turns physical keys into changes of a private copy of the settings, and that copy into rows of
 * text. press is the one entry for keys: during a capture it passes them to pressWhileCapturing,
 * otherwise it moves the chosen row or calls choose or change. The Answer tells the caller whether
 * to redraw, to apply and save, or to close. chosenRow_ serves both as an Action and as a
 * ChoiceRow, so the order of the rows in view must follow those two enums.
 */
#include "shell/program/settings_screen.h"

#include <algorithm>
#include <array>

#include "game/piece_lifecycle.h"
#include "game/virtual_keys.h"
#include "shell/profile/key_names.h"
#include "shell/texts/interface_texts.h"

namespace {

// Indexed by Action.
constexpr std::array<Text, kActionCount> kActionTitles = {
    Text::SettingsLeft, Text::SettingsRight, Text::SettingsTurn,  Text::SettingsDown,
    Text::SettingsDrop, Text::SettingsSound, Text::SettingsPause, Text::SettingsPanel,
};

// Joins the names with commas, as in \"A, B\"; an action without keys gets the text for no key in
// its place.
std::string keysText(const std::vector<int>& keys, Language language) {
    std::string text;
    for (const int key : keys) {
        text += text.empty() ? "" : ", ";
        text += nameOfVirtualKey(key);
    }
    return text.empty() ? std::string(textIn(language, Text::SettingsNoKey)) : text;
}

std::string onOrOff(bool on, Language language) {
    return std::string(textIn(language, on ? Text::SettingsOn : Text::SettingsOff));
}

std::string filled(Language language, Text key, std::initializer_list<Placeholder> values) {
    return fillPlaceholders(textIn(language, key), values);
}

// The action that holds the key, if any.
std::optional<Action> holderOf(const Settings& settings, int key) {
    // The first action in order wins if two hold the same key.
    for (std::size_t i = 0; i < kActionCount; ++i) {
        const std::vector<int>& keys = settings.bindings[i];
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) {
            return static_cast<Action>(i);
        }
    }
    return std::nullopt;
}

Language otherLanguage(Language language) {
    return language == Language::English ? Language::Chinese : Language::English;
}

}  // namespace

std::string_view actionTitle(Action action, Language language) {
    return textIn(language, kActionTitles[static_cast<std::size_t>(action)]);
}

SettingsScreen::SettingsScreen(const Settings& settings, Language language)
    : settings_(settings), language_(language) {}

SettingsScreen::Answer SettingsScreen::press(int physicalKey) {
    // A capture takes every key first, so that the arrows or Return reach its own checks instead
    // of moving the row.
    if (capturing_) {
        return pressWhileCapturing(physicalKey);
    }
    const bool hadNotice = !notice_.empty();
    notice_.clear();
    switch (physicalKey) {
        case vk::Escape:
            return Answer::Closed;
        case vk::Up:
            // The row is unsigned, so 0 - 1 would wrap to a huge index; the top row stays where it
            // is.
            chosenRow_ = chosenRow_ == 0 ? 0 : chosenRow_ - 1;
            return Answer::Moved;
        case vk::Down:
            chosenRow_ = std::min(chosenRow_ + 1, kSettingsRows - 1);
            return Answer::Moved;
        case vk::Return:
            return choose();
        case vk::Left:
            return change(-1);
        case vk::Right:
            return change(+1);
        default:
            // A key without a use here may still have cleared a notice, and then the screen must
            // be redrawn.
            return hadNotice ? Answer::Moved : Answer::Nothing;
    }
}

SettingsScreen::Answer SettingsScreen::pressWhileCapturing(int physicalKey) {
    const Language language = language_;
    const std::string name(nameOfVirtualKey(physicalKey));
    // Escape comes before the refusals, so it cancels the capture and leaves the bindings as they
    // were.
    if (physicalKey == vk::Escape) {
        capturing_ = false;
        notice_.clear();
        return Answer::Moved;
    }
    // This refusal and the two below leave capturing_ set: the notice says why, and the next key
    // is tried in turn.
    if (isFixedKey(physicalKey)) {
        notice_ = filled(language, Text::SettingsKeyFixed, {{"key", name}});
        return Answer::Moved;
    }
    if (name.empty()) {
        notice_ = std::string(textIn(language, Text::SettingsKeyNameless));
        return Answer::Moved;
    }
    const std::optional<Action> holder = holderOf(settings_, physicalKey);
    // A key the chosen action already holds is no conflict and goes through.
    if (holder && *holder != chosenAction()) {
        notice_ = filled(language, Text::SettingsKeyTaken,
                         {{"key", name}, {"action", std::string(actionTitle(*holder, language))}});
        return Answer::Moved;
    }
    capturing_ = false;
    notice_.clear();
    // The new key replaces the whole list: an action bound to A and B that is given B keeps B
    // alone.
    settings_.bindings[static_cast<std::size_t>(chosenAction())] = {physicalKey};
    return Answer::Changed;
}

SettingsScreen::Answer SettingsScreen::choose() {
    // On a choice row Return does the same as Right.
    if (!onActionRow()) {
        return change(+1);
    }
    capturing_ = true;
    notice_ = filled(language_, Text::SettingsPressKey,
                     {{"action", std::string(actionTitle(chosenAction(), language_))}});
    return Answer::Moved;
}

// A step to the next (+1) or previous (-1) value of a choice; on the
// switches and the language either step turns them over, and the level
// stops at either end.
SettingsScreen::Answer SettingsScreen::change(int step) {
    // Action rows change by capture alone. This also keeps the cast below valid, since ChoiceRow
    // starts at kActionCount.
    if (onActionRow()) {
        return Answer::Nothing;
    }
    switch (static_cast<ChoiceRow>(chosenRow_)) {
        case ChoiceRow::Panel:
            settings_.panelOn = !settings_.panelOn;
            break;
        case ChoiceRow::Language:
            language_ = otherLanguage(language_);
            // The setting may have been empty, for the game's own choice; from the first change on
            // it names a language. From English, either step gives Chinese and \"zh\".
            settings_.language = language_ == Language::English ? "en" : "zh";
            break;
        case ChoiceRow::Sound:
            settings_.soundOn = !settings_.soundOn;
            break;
        case ChoiceRow::StartingLevel: {
            const int level =
                std::clamp(settings_.startingLevel + step, kFirstStartingLevel, kLastStartingLevel);
            // At the last level a step of +1 is clamped back to the same value, so nothing is
            // reported and the caller has nothing to save.
            if (level == settings_.startingLevel) {
                return Answer::Nothing;
            }
            settings_.startingLevel = level;
            break;
        }
    }
    return Answer::Changed;
}

// The change itself stays in settings_; only the notice is replaced.
void SettingsScreen::saveFailed(const std::string& cause) {
    notice_ = filled(language_, Text::SettingsNotSaved, {{"cause", cause}});
}

SettingsScreenView SettingsScreen::view() const {
    const Language language = language_;
    SettingsScreenView view;
    view.title = textIn(language, Text::SettingsTitle);
    // Rows are pushed in the order of Action, then of ChoiceRow; a row added or moved here alone
    // would make chosenRow_ highlight one setting and change another.
    for (std::size_t i = 0; i < kActionCount; ++i) {
        view.rows.push_back({std::string(actionTitle(static_cast<Action>(i), language)),
                             keysText(settings_.bindings[i], language)});
    }
    view.rows.push_back({std::string(textIn(language, Text::SettingsPanelShown)),
                         onOrOff(settings_.panelOn, language)});
    view.rows.push_back(
        {std::string(textIn(language, Text::SettingsLanguage)), std::string(ownNameOf(language))});
    view.rows.push_back({std::string(textIn(language, Text::SettingsSoundOn)),
                         onOrOff(settings_.soundOn, language)});
    view.rows.push_back({std::string(textIn(language, Text::SettingsStartingLevel)),
                         std::to_string(settings_.startingLevel)});
    view.chosenRow = chosenRow_;
    view.capturing = capturing_;
    view.notice = notice_;
    view.hint = textIn(language, Text::SettingsHint);
    return view;
}
