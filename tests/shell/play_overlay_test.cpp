// The pause notice and the statistics panel as the game state, the play
// session and the player's files make them.
#include "shell/frame/play_overlay.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/virtual_keys.h"

namespace {

struct Play {
    GameState game{};
    PlaySession session{};
    PlayerFacts facts{};

    Play() {
        game.menuVisible = false;
        game.level = 1;
    }
    PlayOverlay overlay() const { return describeOverlay(game, session, facts); }
};

TEST(PauseNotice, ShowsWhileThePauseHoldsTheGameAndNamesTheKey) {
    Play play;
    EXPECT_EQ(play.overlay().pauseNotice, u"");
    play.session.paused = true;
    EXPECT_EQ(play.overlay().pauseNotice, u"游戏暂停[P]键继续");
    play.facts.pauseKeyName = "Pause";
    EXPECT_EQ(play.overlay().pauseNotice, u"游戏暂停[Pause]键继续");
    play.game.menuVisible = true;
    EXPECT_EQ(play.overlay().pauseNotice, u"") << "the menu over a paused game hides the notice";
}

TEST(StatisticsPanel, IsHiddenUntilShown) {
    Play play;
    EXPECT_TRUE(play.overlay().panelLines.empty());
    play.session.panelVisible = true;
    EXPECT_FALSE(play.overlay().panelLines.empty());
}

TEST(StatisticsPanel, GivesWayWhereTheSceneLeavesItNoRoom) {
    const struct {
        const char* name;
        bool menu;
        bool unfocused;
        bool paused;
        bool pictureChord;
        bool shown;
    } cases[] = {
        {"in play", false, false, false, false, true},
        {"in the menu", true, false, false, false, true},
        {"in the menu, unfocused", true, true, false, false, true},
        {"in play, unfocused: the board turns over every corner", false, true, false, false, false},
        {"paused, unfocused: the board stands still", false, true, true, false, true},
        {"the picture panel fills the screen", false, false, false, true, false},
    };
    for (const auto& c : cases) {
        Play play;
        play.session.panelVisible = true;
        play.game.menuVisible = c.menu;
        play.game.unfocused = c.unfocused;
        play.session.paused = c.paused;
        play.game.keyState[vk::KeyX] = c.pictureChord;
        play.game.keyState[vk::KeyQ] = c.pictureChord;
        EXPECT_EQ(!play.overlay().panelLines.empty(), c.shown) << c.name;
    }
}

struct PanelCase {
    const char* name;
    bool challenge;
    std::uint32_t rows;
    std::int32_t level;
    std::uint32_t pieces;
    std::uint32_t milliseconds;
    bool ended;
    bool entered;
    std::vector<std::u16string> lines;
};

TEST(StatisticsPanel, ShowsTheGameItsTimeTheBestOfItsModeAndItsEnd) {
    const PanelCase cases[] = {
        {"a new Classic game",
         false,
         0,
         1,
         0,
         0,
         false,
         false,
         {u"经典模式", u"行数 0  等级 1", u"方块 0  时间 0:00", u"最佳 30 行"}},
        {"seconds below ten get a leading zero",
         false,
         12,
         2,
         40,
         65'999,
         false,
         false,
         {u"经典模式", u"行数 12  等级 2", u"方块 40  时间 1:05", u"最佳 30 行"}},
        {"minutes go past an hour",
         false,
         12,
         2,
         40,
         3'600'000,
         false,
         false,
         {u"经典模式", u"行数 12  等级 2", u"方块 40  时间 60:00", u"最佳 30 行"}},
        {"Challenge shows its own best, none yet",
         true,
         5,
         1,
         9,
         1'000,
         false,
         false,
         {u"挑战模式", u"行数 5  等级 1", u"方块 9  时间 0:01", u"最佳 -"}},
        {"a game over",
         false,
         7,
         1,
         20,
         30'000,
         true,
         false,
         {u"经典模式", u"行数 7  等级 1", u"方块 20  时间 0:30", u"最佳 30 行", u"游戏结束"}},
        {"a game over that entered the records",
         true,
         7,
         1,
         20,
         30'000,
         true,
         true,
         {u"挑战模式", u"行数 7  等级 1", u"方块 20  时间 0:30", u"最佳 -", u"游戏结束 新纪录!"}},
    };
    for (const PanelCase& c : cases) {
        Play play;
        play.session.panelVisible = true;
        play.facts.bestClassicRows = 30;
        play.game.challengeMode = c.challenge;
        play.game.linesCleared = c.rows;
        play.game.level = c.level;
        play.session.piecesPlaced = c.pieces;
        play.session.playMilliseconds = c.milliseconds;
        play.session.gameEnded = c.ended;
        if (c.entered) {
            play.facts.lastStored = StoredResult{play.session.gameNumber, 1, false};
        }
        EXPECT_EQ(play.overlay().panelLines, c.lines) << c.name;
    }
}

// The end line follows the shell's answer for the game on the board: any
// place in the records, and no answer for another game.
TEST(StatisticsPanel, SaysANewRecordForTheCurrentGameWhenItsAnswerGivesAPlace) {
    const struct {
        const char* name;
        std::optional<StoredResult> stored;
        std::u16string endLine;
    } cases[] = {
        {"no answer yet", std::nullopt, u"游戏结束"},
        {"the best", StoredResult{4, 1, false}, u"游戏结束 新纪录!"},
        {"the tenth", StoredResult{4, 10, false}, u"游戏结束 新纪录!"},
        {"not among the records", StoredResult{4, std::nullopt, false}, u"游戏结束"},
        {"the save failed", StoredResult{4, std::nullopt, true}, u"游戏结束"},
        {"the best, but of the game before", StoredResult{3, 1, false}, u"游戏结束"},
    };
    for (const auto& c : cases) {
        Play play;
        play.session.panelVisible = true;
        play.session.gameNumber = 4;
        play.session.gameEnded = true;
        play.facts.lastStored = c.stored;
        EXPECT_EQ(play.overlay().panelLines.back(), c.endLine) << c.name;
    }
}

TEST(OverlayCharacters, HoldEveryCharacterThePanelAndTheNoticeDraw) {
    Play play;
    play.session.panelVisible = true;
    play.session.paused = true;
    play.session.gameEnded = true;
    play.facts.lastStored = StoredResult{play.session.gameNumber, 1, false};
    play.facts.bestClassicRows = 1234567890;
    play.game.challengeMode = false;
    const std::u16string characters = overlayCharacters();
    const PlayOverlay overlay = play.overlay();
    std::u16string drawn = overlay.pauseNotice;
    play.game.challengeMode = true;
    for (const std::u16string& line : play.overlay().panelLines) {
        drawn += line;
    }
    for (const std::u16string& line : overlay.panelLines) {
        drawn += line;
    }
    for (const char16_t character : drawn) {
        EXPECT_NE(characters.find(character), std::u16string::npos)
            << "U+" << std::hex << static_cast<int>(character);
    }
}

}  // namespace
