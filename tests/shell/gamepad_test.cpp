// A pad plugged in through SDL's virtual joystick drives the same key
// handlers as the keyboard: its events come out of the port's pump and go
// through the shell's pad input into the game.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "game/game_state.h"
#include "game/piece_lifecycle.h"
#include "game/play_session.h"
#include "game/virtual_keys.h"
#include "shell/input/gamepad_input.h"
#include "shell/platform/platform.h"

namespace {

using platform::EventType;
using platform::PadControl;

// Every event that what was done to the pads so far makes. SDL hands a
// virtual pad's new state on at its next pump, which turns it into events
// at once; a Quit queued after that pump comes out behind all of them, so
// it marks where they end, and no wait is needed to tell that none came.
// A poll may also answer nothing before the marker: SDL ends each round of
// polls at a sentinel it queued when the round began.
std::vector<platform::Event> pumpEvents() {
    SDL_PumpEvents();
    SDL_Event marker{};
    marker.type = SDL_QUIT;
    EXPECT_EQ(SDL_PushEvent(&marker), 1) << SDL_GetError();
    std::vector<platform::Event> events;
    constexpr int kRoundsOfPolls = 10;
    for (int round = 0; round < kRoundsOfPolls; ++round) {
        platform::Event event;
        while (platform::pollEvent(event)) {
            if (event.type == EventType::Quit) {
                return events;
            }
            events.push_back(event);
        }
    }
    ADD_FAILURE() << "the marker queued behind the pad's events never came";
    return events;
}

// Each test starts a new game with a freshly plugged pad. The input starts before the pad is
// plugged in, so the arrival itself passes through the pump, and TearDown undoes the steps in
// reverse.
class VirtualPad : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
        startGamepadInput();
        plugIn();
        initGameState();
        newGame();
    }

    void TearDown() override {
        pullOut();
        stopGamepadInput();
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }

    // The device gets as many axes and buttons as SDL's controller enums have, so press and tilt
    // can pass the enum values straight on as its indexes.
    void plugIn() {
        const int index =
            SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                      SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(index, 0) << SDL_GetError();
        ASSERT_TRUE(SDL_IsGameController(index));
        deviceIndex_ = index;
        joystick_ = SDL_JoystickOpen(index);
        ASSERT_NE(joystick_, nullptr) << SDL_GetError();
        // The returned events are dropped, so a test's first press or tilt counts only what it
        // caused itself.
        pumpEvents();  // the pad is opened when its arrival comes through
    }

    // May be called twice: the null joystick_ marks a pad already gone, so TearDown does nothing
    // after a test that pulled it out.
    void pullOut() {
        if (joystick_ != nullptr) {
            SDL_JoystickClose(joystick_);
            joystick_ = nullptr;
            SDL_JoystickDetachVirtual(deviceIndex_);
        }
    }

    // Setting the button only stores the new state; the pump inside pumpEvents turns it into
    // events, which are returned for this one change.
    std::vector<platform::Event> press(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
        return pumpEvents();
    }

    std::vector<platform::Event> tilt(SDL_GameControllerAxis axis, Sint16 value) {
        SDL_JoystickSetVirtualAxis(joystick_, axis, value);
        return pumpEvents();
    }

    // Hands the events to the game as the main loop does.
    static void deliver(const std::vector<platform::Event>& events) {
        for (const platform::Event& event : events) {
            // Every event is stamped with the time of its delivery, on the same clock that the
            // repeat test reads.
            takePadEvent(event, platform::nowMicroseconds());
        }
    }

    int deviceIndex_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

bool isPad(const platform::Event& event, EventType type, PadControl control) {
    return event.type == type && event.padControl == control;
}

TEST_F(VirtualPad, ButtonsComeOutAsPadControls) {
    const auto down = press(SDL_CONTROLLER_BUTTON_B, true);
    // The exact count matters: a second event for the same press would act twice in the game.
    ASSERT_EQ(down.size(), 1u);
    EXPECT_TRUE(isPad(down[0], EventType::PadDown, PadControl::Drop));
    const auto up = press(SDL_CONTROLLER_BUTTON_B, false);
    ASSERT_EQ(up.size(), 1u);
    EXPECT_TRUE(isPad(up[0], EventType::PadUp, PadControl::Drop));
}

TEST_F(VirtualPad, TheStickPressesADirectionPastHalfAndLetsGoBelowAQuarter) {
    // Full tilt is about 32767, so 12000 is some 37 percent: not yet past half, and no press.
    EXPECT_TRUE(tilt(SDL_CONTROLLER_AXIS_LEFTX, 12000).empty());
    const auto pressed = tilt(SDL_CONTROLLER_AXIS_LEFTX, -20000);
    ASSERT_EQ(pressed.size(), 1u);
    EXPECT_TRUE(isPad(pressed[0], EventType::PadDown, PadControl::Left));
    // At 31 percent the stick is below the pressing point but above the releasing one, so Left
    // stays held; the gap keeps a trembling stick from pressing again and again. The next value,
    // 12 percent, lets go.
    EXPECT_TRUE(tilt(SDL_CONTROLLER_AXIS_LEFTX, -10000).empty());
    const auto released = tilt(SDL_CONTROLLER_AXIS_LEFTX, -4000);
    ASSERT_EQ(released.size(), 1u);
    EXPECT_TRUE(isPad(released[0], EventType::PadUp, PadControl::Left));
}

TEST_F(VirtualPad, ADirectionHeldByTheDpadAndTheStickIsReleasedOnlyWhenBothLetGo) {
    ASSERT_EQ(press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true).size(), 1u);
    // The stick joins a direction already down, so no second PadDown comes; letting go of the
    // D-pad is silent too, because the stick still holds Right.
    EXPECT_TRUE(tilt(SDL_CONTROLLER_AXIS_LEFTX, 30000).empty());
    EXPECT_TRUE(press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false).empty());
    const auto released = tilt(SDL_CONTROLLER_AXIS_LEFTX, 0);
    ASSERT_EQ(released.size(), 1u);
    EXPECT_TRUE(isPad(released[0], EventType::PadUp, PadControl::Right));
}

TEST_F(VirtualPad, PullingThePadOutReleasesWhatItHeld) {
    ASSERT_EQ(press(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true).size(), 1u);
    // No button release is sent first, so the PadUp can only come from the pad's removal.
    pullOut();
    const auto released = pumpEvents();
    ASSERT_EQ(released.size(), 1u);
    EXPECT_TRUE(isPad(released[0], EventType::PadUp, PadControl::Down));
}

TEST_F(VirtualPad, ThePadPlaysThroughTheKeyHandlers) {
    gameState.menuVisible = false;
    const int column = gameState.pieceColumn;
    deliver(press(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true));
    EXPECT_EQ(gameState.pieceColumn, column - 1);
    // The press must both move the piece and mark the key as held, as the keyboard would.
    EXPECT_TRUE(gameState.keyState[vk::Left]);
    deliver(press(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false));
    EXPECT_FALSE(gameState.keyState[vk::Left]);

    deliver(press(SDL_CONTROLLER_BUTTON_START, true));
    EXPECT_TRUE(gameState.menuVisible);
    deliver(press(SDL_CONTROLLER_BUTTON_START, false));

    // The menu opened by Start is still up here, so this also shows that Back switches the sound
    // off from the menu.
    deliver(press(SDL_CONTROLLER_BUTTON_BACK, true));
    EXPECT_FALSE(gameState.soundOn);
    deliver(press(SDL_CONTROLLER_BUTTON_BACK, false));
}

TEST_F(VirtualPad, TheUpperFaceButtonPausesAndResumesThePlay) {
    gameState.menuVisible = false;
    playSession.paused = false;
    deliver(press(SDL_CONTROLLER_BUTTON_Y, true));
    EXPECT_TRUE(playSession.paused);
    deliver(press(SDL_CONTROLLER_BUTTON_Y, false));
    deliver(press(SDL_CONTROLLER_BUTTON_Y, true));
    EXPECT_FALSE(playSession.paused);
    deliver(press(SDL_CONTROLLER_BUTTON_Y, false));
}

TEST_F(VirtualPad, TheConfirmButtonChoosesInTheMenu) {
    gameState.menuVisible = true;
    gameState.menuSelection = kMenuHelp;
    deliver(press(SDL_CONTROLLER_BUTTON_A, true));
    EXPECT_TRUE(gameState.helpVisible);
    deliver(press(SDL_CONTROLLER_BUTTON_A, false));
    // The pad's confirm acts as Return, whose key state must not stay set after the button is let
    // go.
    EXPECT_FALSE(gameState.keyState[vk::Return]);
}

TEST_F(VirtualPad, AHeldDirectionRepeatsItsKey) {
    gameState.menuVisible = false;
    const std::uint64_t pressedAt = platform::nowMicroseconds();
    deliver(press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true));
    // Read after the press has made its own step, so the final check counts the repeat alone.
    const int column = gameState.pieceColumn;
    const std::optional<std::uint64_t> due = nextPadRepeat();
    ASSERT_TRUE(due.has_value());
    EXPECT_GT(*due, pressedAt);
    // Handing over the due time itself triggers the repeat without sleeping until then; one call
    // at that time moves the piece by exactly one column.
    repeatHeldPadKeys(*due);
    EXPECT_EQ(gameState.pieceColumn, column + 1);
}

}  // namespace
