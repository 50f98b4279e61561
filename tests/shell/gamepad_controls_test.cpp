// The pad's controls as keys, and the held directions' repeats.
#include "shell/input/gamepad_controls.h"

#include <gtest/gtest.h>

#include "game/virtual_keys.h"

namespace {

using platform::PadControl;

// The menu flag is part of the case because one control can stand for two keys: Confirm is Up in
// play and Return in the menu.
struct KeyCase {
    PadControl control;
    bool menuVisible;
    int key;
};

// The suite has no name generator, so its tests are only numbered; this text tells which control
// failed.
void PrintTo(const KeyCase& keyCase, std::ostream* os) {
    *os << "control " << static_cast<int>(keyCase.control)
        << (keyCase.menuVisible ? " in the menu" : " in play");
}

class PadControlKey : public testing::TestWithParam<KeyCase> {};

TEST_P(PadControlKey, StandsForItsKey) {
    EXPECT_EQ(keyOfPadControl(GetParam().control, GetParam().menuVisible), GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(
    InPlayAndInTheMenu, PadControlKey,
    testing::Values(
        KeyCase{PadControl::Left, false, vk::Left}, KeyCase{PadControl::Right, false, vk::Right},
        KeyCase{PadControl::Up, true, vk::Up}, KeyCase{PadControl::Down, true, vk::Down},
        KeyCase{PadControl::Confirm, false, vk::Up}, KeyCase{PadControl::Confirm, true, vk::Return},
        KeyCase{PadControl::Drop, false, vk::Space}, KeyCase{PadControl::Start, false, vk::Escape},
        KeyCase{PadControl::Start, true, vk::Escape}, KeyCase{PadControl::Back, false, vk::KeyM},
        KeyCase{PadControl::Pause, false, vk::Pause}, KeyCase{PadControl::Pause, true, vk::Pause}));

// The tests pass every time in themselves, so these are plain numbers on the same scale as those
// times and nothing waits.
constexpr std::uint64_t kDelay = 500;
constexpr std::uint64_t kInterval = 40;

// Checks both sides of each due time: pressed at 1000, nothing at 1499, one key at 1500, nothing
// at 1539, the next at 1540.
TEST(PadKeys, AHeldDirectionRepeatsAfterTheDelayThenAtTheInterval) {
    PadKeys keys(kDelay, kInterval);
    EXPECT_EQ(keys.press(PadControl::Left, false, 1000), vk::Left);
    EXPECT_EQ(keys.nextRepeat(), 1000 + kDelay);
    EXPECT_TRUE(keys.dueRepeats(1000 + kDelay - 1).empty());
    EXPECT_EQ(keys.dueRepeats(1000 + kDelay), std::vector<int>{vk::Left});
    EXPECT_TRUE(keys.dueRepeats(1000 + kDelay + kInterval - 1).empty());
    EXPECT_EQ(keys.dueRepeats(1000 + kDelay + kInterval), std::vector<int>{vk::Left});
}

TEST(PadKeys, ButtonsDoNotRepeat) {
    PadKeys keys(kDelay, kInterval);
    keys.press(PadControl::Drop, false, 0);
    keys.press(PadControl::Start, false, 0);
    keys.press(PadControl::Pause, false, 0);
    EXPECT_FALSE(keys.nextRepeat().has_value());
    EXPECT_TRUE(keys.dueRepeats(10 * kDelay).empty());
}

// By 900 eleven repeats would have fallen due, at 500, 540 and so on up to 900, but one is given.
// The next is due at 940, counted from the late wake-up.
TEST(PadKeys, ALateWakeUpRepeatsOnceAndKeepsThePaceFromThen) {
    PadKeys keys(kDelay, kInterval);
    keys.press(PadControl::Down, false, 0);
    EXPECT_EQ(keys.dueRepeats(kDelay + 10 * kInterval).size(), 1u);
    EXPECT_EQ(keys.nextRepeat(), kDelay + 11 * kInterval);
}

// release() takes no menu flag, so the key must be remembered from the press; working it out anew
// could answer Up and leave Return held. A second release has nothing left to answer.
TEST(PadKeys, ReleaseAnswersTheKeyThePressGaveEvenIfTheMenuChangedSince) {
    PadKeys keys(kDelay, kInterval);
    EXPECT_EQ(keys.press(PadControl::Confirm, true, 0), vk::Return);
    EXPECT_EQ(keys.release(PadControl::Confirm), vk::Return);
    EXPECT_FALSE(keys.release(PadControl::Confirm).has_value());
}

TEST(PadKeys, AReleasedDirectionStopsRepeating) {
    PadKeys keys(kDelay, kInterval);
    keys.press(PadControl::Right, false, 0);
    keys.release(PadControl::Right);
    EXPECT_FALSE(keys.nextRepeat().has_value());
    EXPECT_TRUE(keys.dueRepeats(kDelay).empty());
}

}  // namespace
