// The menu under settings that leave turn and down without a key: the
// arrows still move the highlight, so Exit, Challenge and Help stay within
// reach. Key events go in as the port delivers them, through the main
// loop's handler and the fake port.
#include <gtest/gtest.h>

#include "game/game_state.h"
#include "game/piece_lifecycle.h"
#include "game/virtual_keys.h"
#include "shell/platform/platform.h"
#include "shell/profile/settings_file.h"
#include "shell/program/main_loop.h"

namespace {

void pressAndRelease(int virtualKey) {
    platform::Event event;
    event.type = platform::EventType::KeyDown;
    event.virtualKey = virtualKey;
    windowProc(event);
    event.type = platform::EventType::KeyUp;
    windowProc(event);
}

class MenuKeys : public testing::Test {
  protected:
    MenuKeys() {
        gameState = GameState{};
        initGameState();
        newGame();
    }
    ~MenuKeys() override { useKeyBindings(defaultSettings()); }

    static void useSettings(const char* text) {
        const SettingsReading reading = parseSettings(text, "calvex.conf");
        ASSERT_TRUE(reading.diagnostics.empty());
        useKeyBindings(reading.settings);
    }
};

TEST_F(MenuKeys, EmptyBindingsOfTurnAndDownLeaveTheArrowsToTheMenu) {
    useSettings("[keys]\nturn =\ndown =\n");
    ASSERT_TRUE(gameState.menuVisible);
    for (int step = 0; step < 3; ++step) {
        pressAndRelease(vk::Down);
    }
    EXPECT_EQ(gameState.menuSelection, 4);
    pressAndRelease(vk::Up);
    EXPECT_EQ(gameState.menuSelection, 3);
    pressAndRelease(vk::Down);
    pressAndRelease(vk::Return);
    EXPECT_TRUE(gameState.quitRequested);
}

TEST_F(MenuKeys, InPlayTheArrowsAreWhatTheSettingsMadeOfThem) {
    useSettings("[keys]\nturn =\ndown =\n");
    pressAndRelease(vk::Return);
    ASSERT_FALSE(gameState.menuVisible);
    const int row = gameState.pieceRow;
    pressAndRelease(vk::Down);
    EXPECT_EQ(gameState.pieceRow, row);
}

}  // namespace
