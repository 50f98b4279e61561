// The settings screen's model: the arrows choose a row, Enter asks for a
// new key or steps a choice, the key pressed then is bound unless it is
// fixed, has no name or belongs to another action, and Escape cancels a
// capture or closes the screen.
#include "shell/program/settings_screen.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "game/virtual_keys.h"

namespace {

using Answer = SettingsScreen::Answer;

// Hands back a reference into the caller's Settings, so assigning to the result edits that object
// in place. The tests use it to build the settings they expect; the action's enum value is its
// index in bindings.
std::vector<int>& keysOf(Settings& settings, Action action) {
    return settings.bindings[static_cast<std::size_t>(action)];
}

// The screen on the defaults with the row chosen by Down presses.
SettingsScreen screenOnRow(std::size_t row, Language language = Language::English) {
    // Rows can only be chosen by keys, so the helper walks down from row 0, where a new screen
    // starts. The list stops at its last row, so a row number that is too large would give that
    // last row and no error.
    SettingsScreen screen(defaultSettings(), language);
    for (std::size_t i = 0; i < row; ++i) {
        screen.press(vk::Down);
    }
    return screen;
}

// An action's enum value serves both as its row on the screen and as its index in bindings; the
// refusal test below relies on the second use. Reordering the rows without the enum would break
// both.
std::size_t rowOf(Action action) {
    return static_cast<std::size_t>(action);
}

// No offset is added, so the values of ChoiceRow must carry on where the actions end. With eight
// actions in rows 0 to 7, Panel is 8, Language 9, Sound 10 and StartingLevel 11.
std::size_t rowOf(ChoiceRow row) {
    return static_cast<std::size_t>(row);
}

TEST(SettingsScreen, ListsEachActionWithItsKeysThenTheChoices) {
    Settings settings = defaultSettings();
    // An action may have no key at all: the empty list is a valid binding and is shown as
    // "(none)", not as a blank.
    keysOf(settings, Action::Sound) = {};
    settings.startingLevel = 3;
    const SettingsScreenView english = SettingsScreen(settings, Language::English).view();
    EXPECT_EQ(english.title, "Settings");
    // An ASSERT, since the lines below index into rows and would read past its end if the list
    // were shorter.
    ASSERT_EQ(english.rows.size(), kSettingsRows);
    EXPECT_EQ(english.rows[0], (SettingsScreenView::Row{"Move left", "Left"}));
    EXPECT_EQ(english.rows[rowOf(Action::Sound)],
              (SettingsScreenView::Row{"Sound on and off", "(none)"}));
    EXPECT_EQ(english.rows[rowOf(Action::Pause)], (SettingsScreenView::Row{"Pause", "P, Pause"}));
    EXPECT_EQ(english.rows[rowOf(ChoiceRow::Panel)].value, "on");
    EXPECT_EQ(english.rows[rowOf(ChoiceRow::Language)].value, "English");
    EXPECT_EQ(english.rows[rowOf(ChoiceRow::Sound)].value, "on");
    EXPECT_EQ(english.rows[rowOf(ChoiceRow::StartingLevel)],
              (SettingsScreenView::Row{"Starting level", "3"}));
    // The same settings go into both views, so the differing words, the value of the language row
    // among them, come from the language handed to the constructor. Key names such as "Left" stay
    // the same in both.
    const SettingsScreenView chinese = SettingsScreen(settings, Language::Chinese).view();
    EXPECT_EQ(chinese.rows[0], (SettingsScreenView::Row{"向左移动", "Left"}));
    EXPECT_EQ(chinese.rows[rowOf(ChoiceRow::Language)].value, "中文");
    EXPECT_EQ(chinese.rows[rowOf(ChoiceRow::Panel)].value, "开");
}

TEST(SettingsScreen, TheArrowsChooseARowAndStopAtEitherEnd) {
    SettingsScreen screen(defaultSettings(), Language::English);
    // At the top row Up still answers Moved, although the chosen row stays 0.
    EXPECT_EQ(screen.press(vk::Up), Answer::Moved);
    EXPECT_EQ(screen.view().chosenRow, 0u);
    // From row 0, kSettingsRows - 1 presses reach the last row; the four presses left over must
    // neither pass it nor wrap to the top.
    for (std::size_t i = 0; i < kSettingsRows + 3; ++i) {
        screen.press(vk::Down);
    }
    EXPECT_EQ(screen.view().chosenRow, kSettingsRows - 1);
    EXPECT_EQ(screen.press(vk::letter('K')), Answer::Nothing);
    EXPECT_EQ(screen.press(vk::Escape), Answer::Closed);
}

TEST(SettingsScreen, EnterThenAKeyBindsItToTheChosenActionAlone) {
    SettingsScreen screen = screenOnRow(rowOf(Action::Drop));
    EXPECT_EQ(screen.press(vk::Return), Answer::Moved);
    EXPECT_TRUE(screen.view().capturing);
    EXPECT_EQ(screen.view().notice, "Press the new key for \"Drop to the bottom\"; Escape cancels");
    EXPECT_EQ(screen.press(vk::letter('S')), Answer::Changed);
    // Comparing whole Settings shows that nothing but Drop changed. The new key takes the place of
    // the old list and is not added to it.
    Settings expected = defaultSettings();
    keysOf(expected, Action::Drop) = {vk::letter('S')};
    EXPECT_EQ(screen.settings(), expected);
    EXPECT_FALSE(screen.view().capturing);
    EXPECT_EQ(screen.view().notice, "");
    // Had the capture still been open, Space would have been bound again and the answer would be
    // Changed.
    EXPECT_EQ(screen.press(vk::Space), Answer::Nothing) << "no capture: Space is free now";
}

struct Refusal {
    const char* what;
    int key;
    const char* english;
    const char* chinese;
};

// A refused key leaves the settings as they were and waits for another.
TEST(SettingsScreen, AKeyThatCannotBeBoundIsRefusedWithANotice) {
    // Each row stands for a different ground for refusal. Pause is the second of the keys "P,
    // Pause", so the check has to search an action's whole list and not just its first key.
    const Refusal refusals[] = {
        {"another action's", vk::Left, "Left is already used for \"Move left\"; choose another key",
         "Left 键已用于\"向左移动\",请换一个键"},
        {"the pause's second key", vk::Pause,
         "Pause is already used for \"Pause\"; choose another key",
         "Pause 键已用于\"暂停\",请换一个键"},
        {"a fixed key", vk::Return, "Return is fixed and cannot be bound",
         "Return 键是固定的,不能更改"},
        {"the records screen's", vk::KeyR, "R is fixed and cannot be bound",
         "R 键是固定的,不能更改"},
        {"a key without a name", 7, "This key cannot be saved; choose another key",
         "这个键无法保存,请换一个键"},
    };
    for (const Refusal& refusal : refusals) {
        for (const Language language : {Language::English, Language::Chinese}) {
            SCOPED_TRACE(refusal.what);
            SettingsScreen screen = screenOnRow(rowOf(Action::Drop), language);
            screen.press(vk::Return);
            // Moved and not Changed: the notice is new, but the settings hold nothing new to save.
            EXPECT_EQ(screen.press(refusal.key), Answer::Moved);
            EXPECT_EQ(screen.view().notice,
                      language == Language::English ? refusal.english : refusal.chinese);
            EXPECT_EQ(screen.settings(), defaultSettings());
            EXPECT_TRUE(screen.view().capturing);
            // J is bound without another Enter, because the refusal left the capture open.
            EXPECT_EQ(screen.press(vk::letter('J')), Answer::Changed);
            EXPECT_EQ(screen.settings().bindings[rowOf(Action::Drop)],
                      std::vector<int>{vk::letter('J')});
        }
    }
}

// The search for a key's holder must pass over the action being bound, or Pause would be refused
// as its own. The capture then replaces the full list: "P, Pause" becomes Pause alone, and P is
// unbound.
TEST(SettingsScreen, AnActionsOwnKeyIsTakenBackAlone) {
    SettingsScreen screen = screenOnRow(rowOf(Action::Pause));
    screen.press(vk::Return);
    EXPECT_EQ(screen.press(vk::Pause), Answer::Changed);
    Settings expected = defaultSettings();
    keysOf(expected, Action::Pause) = {vk::Pause};
    EXPECT_EQ(screen.settings(), expected);
}

TEST(SettingsScreen, EscapeCancelsACaptureAndThenClosesTheScreen) {
    SettingsScreen screen = screenOnRow(rowOf(Action::Turn));
    screen.press(vk::Return);
    // An open capture takes Escape first, so leaving the screen from here needs two presses.
    // Escape therefore never becomes a binding.
    EXPECT_EQ(screen.press(vk::Escape), Answer::Moved);
    EXPECT_FALSE(screen.view().capturing);
    EXPECT_EQ(screen.view().notice, "");
    EXPECT_EQ(screen.settings(), defaultSettings());
    EXPECT_EQ(screen.press(vk::Escape), Answer::Closed);
}

TEST(SettingsScreen, EnterAndTheSideArrowsStepTheChoices) {
    SettingsScreen panel = screenOnRow(rowOf(ChoiceRow::Panel));
    EXPECT_EQ(panel.press(vk::Return), Answer::Changed);
    EXPECT_FALSE(panel.settings().panelOn);
    // A choice of two values flips whichever way it is stepped: Enter turned the panel off, and
    // Left turns it on again.
    EXPECT_EQ(panel.press(vk::Left), Answer::Changed);
    EXPECT_TRUE(panel.settings().panelOn);

    SettingsScreen sound = screenOnRow(rowOf(ChoiceRow::Sound));
    EXPECT_EQ(sound.press(vk::Right), Answer::Changed);
    EXPECT_FALSE(sound.settings().soundOn);

    SettingsScreen level = screenOnRow(rowOf(ChoiceRow::StartingLevel));
    // The level does not wrap as the on and off choices do. A step past either end answers Nothing
    // and leaves the level alone.
    EXPECT_EQ(level.press(vk::Left), Answer::Nothing) << "level 1 is the lowest";
    for (int expected = 2; expected <= 7; ++expected) {
        EXPECT_EQ(level.press(vk::Right), Answer::Changed);
        EXPECT_EQ(level.settings().startingLevel, expected);
    }
    // Enter steps upwards like Right, so at 7 it has nowhere to go, while Left still leads to 6.
    EXPECT_EQ(level.press(vk::Return), Answer::Nothing) << "level 7 is the highest";
    EXPECT_EQ(level.press(vk::Left), Answer::Changed);
    EXPECT_EQ(level.settings().startingLevel, 6);

    SettingsScreen keys = screenOnRow(rowOf(Action::Left));
    EXPECT_EQ(keys.press(vk::Right), Answer::Nothing) << "an action's keys are not stepped";
}

// The language applies at once: the screen speaks the new one, and the
// settings name it.
TEST(SettingsScreen, TheLanguageChangesTheScreensOwnWords) {
    SettingsScreen screen = screenOnRow(rowOf(ChoiceRow::Language), Language::Chinese);
    // With two languages each step leads to the other: Enter goes from Chinese to English, and
    // Right goes back to Chinese. The settings keep the choice as the text "en" or "zh", not as
    // the enum.
    EXPECT_EQ(screen.press(vk::Return), Answer::Changed);
    EXPECT_EQ(screen.language(), Language::English);
    EXPECT_EQ(screen.settings().language, "en");
    EXPECT_EQ(screen.view().title, "Settings");
    EXPECT_EQ(screen.press(vk::Right), Answer::Changed);
    EXPECT_EQ(screen.settings().language, "zh");
    EXPECT_EQ(screen.view().title, "设置");
}

TEST(SettingsScreen, AFailedSaveIsSaidUntilTheNextKey) {
    SettingsScreen screen = screenOnRow(rowOf(ChoiceRow::Sound));
    screen.press(vk::Return);
    // The screen learns of a failed save only by being told through this call. It puts its own
    // words before the cause it is given.
    screen.saveFailed("cannot write the settings to /x/calvex.conf: Permission denied");
    EXPECT_EQ(screen.view().notice,
              "The settings are not saved: cannot write the settings to /x/calvex.conf: "
              "Permission denied");
    // Without a notice K on this screen answers Nothing; here it answers Moved, since clearing the
    // notice changes what is shown.
    EXPECT_EQ(screen.press(vk::letter('K')), Answer::Moved);
    EXPECT_EQ(screen.view().notice, "");
}

}  // namespace
