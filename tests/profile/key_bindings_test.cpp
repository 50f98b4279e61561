/*
 * Checks how KeyBindings turns a physical key into the key the game sees, or into nothing.
 * Settings mostly start as text that parseSettings reads, and the bindings are built from the
 * result. gameKeyOf is asked for plain translations, while press and release are tried in
 * sequence, because a held key carries state from its press to its release. The flag given to
 * press tells whether the menu is showing, which changes what the arrows Up and Down mean.
 */
#include "shell/profile/key_bindings.h"

#include <gtest/gtest.h>

#include <optional>

#include "game/virtual_keys.h"
#include "shell/profile/settings_file.h"

namespace {

constexpr int kF1 = 112;

// An empty gameKey means that the physical key must do nothing, which differs from a key that
// passes through unchanged.
struct Translation {
    int physicalKey;
    std::optional<int> gameKey;
};

void expectTranslations(const char* settingsText, std::initializer_list<Translation> cases) {
    const SettingsReading reading = parseSettings(settingsText, "calvex.conf");
    // A text with diagnostics ends this helper before any case is checked, so a misspelt key name
    // cannot pass for a binding result. The ASSERT leaves only the helper, not the test that
    // called it.
    ASSERT_TRUE(reading.diagnostics.empty()) << settingsText;
    const KeyBindings bindings(reading.settings);
    for (const Translation& c : cases) {
        EXPECT_EQ(bindings.gameKeyOf(c.physicalKey), c.gameKey)
            << "key " << c.physicalKey << " under \"" << settingsText << "\"";
    }
}

TEST(KeyBindings, TheDefaultsLeaveEveryKeyAsItIsButPWhichPauses) {
    // Keys without a binding come back as they are, and so do codes outside 0 to 255, such as 256
    // and -1.
    expectTranslations("", {
                               {vk::Escape, vk::Escape},
                               {vk::Return, vk::Return},
                               {vk::Left, vk::Left},
                               {vk::Right, vk::Right},
                               {vk::Up, vk::Up},
                               {vk::Down, vk::Down},
                               {vk::Space, vk::Space},
                               {vk::KeyM, vk::KeyM},
                               {vk::KeyX, vk::KeyX},
                               {vk::KeyQ, vk::KeyQ},
                               {vk::Tab, vk::Tab},
                               {vk::Pause, vk::Pause},
                               {'P', vk::Pause},
                               {'A', 'A'},
                               {kF1, kF1},
                               {0, 0},
                               {255, 255},
                               {256, 256},
                               {-1, -1},
                           });
}

TEST(KeyBindings, AReplacedDefaultKeyActsAsNothing) {
    expectTranslations("[keys]\ndown = S\n", {
                                                 {'S', vk::Down},
                                                 {vk::Down, std::nullopt},
                                                 {vk::Up, vk::Up},
                                                 {'P', vk::Pause},
                                             });
    // An action with an empty value loses its default key, so M does nothing here. Pause has two
    // default keys, P and Pause, and naming F1 replaces both.
    expectTranslations("[keys]\npause = F1\nsound =\n", {
                                                            {kF1, vk::Pause},
                                                            {'P', std::nullopt},
                                                            {vk::Pause, std::nullopt},
                                                            {vk::KeyM, std::nullopt},
                                                        });
}

TEST(KeyBindings, KeysMovedBetweenActionsTakeTheirNewMeaning) {
    // Left and Right swap in one step: Left gives Right, and that result is not translated again.
    // Pause goes over to panel, whose default Tab then does nothing. 101 is Keypad 5.
    expectTranslations("[keys]\nleft = Right\nright = Left\npanel = Keypad 5, Pause\npause = P\n",
                       {
                           {vk::Left, vk::Right},
                           {vk::Right, vk::Left},
                           {101, vk::Tab},
                           {vk::Pause, vk::Tab},
                           {vk::Tab, std::nullopt},
                           {'P', vk::Pause},
                       });
}

TEST(KeyBindings, FixedKeysKeepTheirMeaningEvenInSettingsMadeByHand) {
    Settings settings = defaultSettings();
    // Filling the bindings directly passes by the parser, so the constructor itself meets fixed
    // keys and codes out of range. The list replaces the default, which is why Space ends up
    // without a meaning.
    settings.bindings[static_cast<std::size_t>(Action::Drop)] = {vk::Escape, vk::KeyQ, 300, -5};
    const KeyBindings bindings(settings);
    EXPECT_EQ(bindings.gameKeyOf(vk::Escape), vk::Escape);
    EXPECT_EQ(bindings.gameKeyOf(vk::KeyQ), vk::KeyQ);
    EXPECT_EQ(bindings.gameKeyOf(300), 300);
    EXPECT_EQ(bindings.gameKeyOf(vk::Space), std::nullopt);
}

KeyBindings bindingsOf(const char* settingsText) {
    return KeyBindings(parseSettings(settingsText, "calvex.conf").settings);
}

struct MenuCase {
    const char* settingsText;
    int physicalKey;
    std::optional<int> inMenu;
    std::optional<int> inPlay;
};

// Whatever the settings make of the arrows, in the menu they move the
// highlight; the keys bound to turn and down move it too.
TEST(KeyBindings, InTheMenuTheArrowsUpAndDownAreAlwaysTheMenusOwn) {
    // With "left = Up", Up is Up in the menu but Left in play. The arrow Left has no such
    // exception: once A replaces it, it does nothing in either place.
    const MenuCase cases[] = {
        {"[keys]\nturn =\ndown =\n", vk::Up, vk::Up, std::nullopt},
        {"[keys]\nturn =\ndown =\n", vk::Down, vk::Down, std::nullopt},
        {"[keys]\nturn = Keypad 8\ndown = Keypad 2\n", vk::Up, vk::Up, std::nullopt},
        {"[keys]\nturn = Keypad 8\ndown = Keypad 2\n", 104, vk::Up, vk::Up},
        {"[keys]\nturn = Down\ndown = Up\n", vk::Up, vk::Up, vk::Down},
        {"[keys]\nturn = Down\ndown = Up\n", vk::Down, vk::Down, vk::Up},
        {"[keys]\nturn = W\nleft = Up\n", vk::Up, vk::Up, vk::Left},
        {"[keys]\nturn = W\nleft = Up\n", 'W', vk::Up, vk::Up},
        {"[keys]\nleft = A\n", vk::Left, std::nullopt, std::nullopt},
        {"", vk::Space, vk::Space, vk::Space},
    };
    for (const MenuCase& c : cases) {
        KeyBindings bindings = bindingsOf(c.settingsText);
        EXPECT_EQ(bindings.press(c.physicalKey, true), c.inMenu)
            << "key " << c.physicalKey << " in the menu under \"" << c.settingsText << "\"";
        // Without this release the next press would count as a repeat of the held key and keep its
        // menu meaning.
        bindings.release(c.physicalKey);
        EXPECT_EQ(bindings.press(c.physicalKey, false), c.inPlay)
            << "key " << c.physicalKey << " in play under \"" << c.settingsText << "\"";
    }
}

// Up held from the menu into play (Classic chosen with Enter meanwhile)
// is released as the Up it was pressed as, and not as left: the game
// never keeps a key held that was let go.
TEST(KeyBindings, AHeldKeyStaysWhatItWasPressedAsUntilItsRelease) {
    KeyBindings bindings = bindingsOf("[keys]\nturn = W\nleft = Up\n");
    EXPECT_EQ(bindings.press(vk::Up, true), vk::Up);
    // A second press with no release between is a repeat, so it stays Up although play has begun.
    // Only the press after the release takes the meaning Left.
    EXPECT_EQ(bindings.press(vk::Up, false), vk::Up);
    EXPECT_EQ(bindings.release(vk::Up), vk::Up);
    EXPECT_EQ(bindings.press(vk::Up, false), vk::Left);
    EXPECT_EQ(bindings.press(vk::Up, true), vk::Left);
    EXPECT_EQ(bindings.release(vk::Up), vk::Left);
    // A release with no press before it still yields a key.
    EXPECT_EQ(bindings.release(vk::Up), vk::Left);
    EXPECT_EQ(bindings.press(300, true), 300);
    EXPECT_EQ(bindings.release(300), 300);
}

}  // namespace
