// Tab shows and hides the statistics panel in every state and changes
// nothing else.
#include <gtest/gtest.h>

#include "game/keyboard.h"
#include "game/piece_lifecycle.h"
#include "game/play_session.h"
#include "game/virtual_keys.h"
#include "game_fixture.h"

namespace {

using PanelKey = GameTest;

// The first tap must show the panel in every case, so each round depends on the panel being hidden
// when it begins. The second tap hides it again for the next round.
TEST_F(PanelKey, TabTogglesThePanelInEveryStateAndNothingElse) {
    struct Case {
        const char* what;
        Conditions conditions;
    };
    const Case cases[] = {
        {"menu", {.menu = true}},
        {"help", {.menu = true, .help = true}},
        {"playing", {}},
        {"help over play", {.help = true}},
        {"paused", {.paused = true}},
        {"menu over the pause", {.menu = true, .paused = true}},
        {"unfocused play", {.unfocused = true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restartUnder(c.conditions);
        // Marked values, so that a Tab which moved the selection or reset the spin would show in
        // the comparison below.
        gameState.menuSelection = kMenuHelp;
        gameState.sceneSpin = 12.5f;
        const auto before = fieldsOf(gameState);
        tap(vk::Tab);
        EXPECT_TRUE(playSession.panelVisible);
        EXPECT_EQ(fieldsOf(gameState), before);
        // The pause lives in playSession and not in gameState, so the field comparison can't see
        // it.
        EXPECT_EQ(playSession.paused, c.conditions.paused);
        tap(vk::Tab);
        EXPECT_FALSE(playSession.panelVisible);
        // Checked after both taps, so neither showing nor hiding the panel may cause an effect.
        EXPECT_TRUE(effects().empty());
    }
}

TEST_F(PanelKey, TheSettingSetsItAndNewGamesKeepIt) {
    setPanelVisible(true);
    EXPECT_TRUE(playSession.panelVisible);
    newGame();
    EXPECT_TRUE(playSession.panelVisible);
    setPanelVisible(false);
    EXPECT_FALSE(playSession.panelVisible);
}

}  // namespace
