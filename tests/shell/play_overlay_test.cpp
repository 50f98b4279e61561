// The pause notice and the statistics panel as the game state, the play
// session and the player's files make them.
#include "shell/frame/play_overlay.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/virtual_keys.h"
#include "shell/texts/language.h"

namespace {

// Holds the three inputs of describeOverlay, value-initialised, so a case sets just the fields it
// is about and the rest stay at their defaults.
struct Play {
    GameState game{};
    PlaySession session{};
    PlayerFacts facts{};

    Play() {
        // The starting scene is a game in play with the sound on, so the pause, sound, help and
        // panel texts start empty and a case sees what its own change brings in.
        game.menuVisible = false;
        game.soundOn = true;
        game.level = 1;
    }
    // Describes the overlay afresh from the current fields at each call, so a test can change a
    // field between two expectations without rebuilding anything.
    PlayOverlay overlay() const { return describeOverlay(game, session, facts); }
};

// The interface speaks English for the length of a case.
class InEnglish {
  public:
    // The language is set for the whole program and not per Play. Expectations above an InEnglish
    // in a scope read Chinese, those below it English.
    InEnglish() { setInterfaceLanguage(Language::English); }
    // Goes back to Chinese, not to whatever was set before, as the other cases expect Chinese
    // without setting it. It also runs when a case leaves early.
    ~InEnglish() { setInterfaceLanguage(Language::Chinese); }
    // A copy would switch the language back to Chinese when it ended, while the first guard still
    // stood.
    InEnglish(const InEnglish&) = delete;
    InEnglish& operator=(const InEnglish&) = delete;
};

TEST(PauseNotice, IsALineInTheCornerOfTheClassicViewNamingTheFirstKey) {
    Play play;
    play.session.classicView = true;
    EXPECT_EQ(play.overlay().pauseLine, u"");
    play.session.paused = true;
    EXPECT_EQ(play.overlay().pauseLine, u"游戏暂停[P]键继续");
    // A default PauseNotice has empty texts and means that nothing is drawn over the well. The
    // pause shows as the line or as the notice, not both.
    EXPECT_EQ(play.overlay().pauseNotice, PauseNotice{});
    // The order of the bound keys matters: with Pause put before P, the line names Pause alone.
    play.facts.keys.pause = {{vk::Pause, "Pause"}, {vk::letter('P'), "P"}};
    EXPECT_EQ(play.overlay().pauseLine, u"游戏暂停[Pause]键继续");
    play.game.menuVisible = true;
    EXPECT_EQ(play.overlay().pauseLine, u"") << "the menu over a paused game hides the notice";
}

TEST(PauseNotice, StandsOverTheWellOutsideTheClassicView) {
    Play play;
    play.session.paused = true;
    EXPECT_EQ(play.overlay().pauseNotice, (PauseNotice{u"游戏暂停", u"按[P]键继续"}));
    EXPECT_EQ(play.overlay().pauseLine, u"");
    // An arrow is named by its words, without the brackets that a letter gets.
    play.facts.keys.pause = {{vk::Down, "Down"}};
    EXPECT_EQ(play.overlay().pauseNotice.goOn, u"按下方向键继续");
    const InEnglish english;
    EXPECT_EQ(play.overlay().pauseNotice, (PauseNotice{u"Paused", u"Press Down arrow to go on"}));
}

// The help screen covers the well: there the pause keeps its line.
TEST(PauseNotice, IsALineOverTheHelpScreen) {
    Play play;
    play.session.paused = true;
    play.game.helpVisible = true;
    EXPECT_EQ(play.overlay().pauseLine, u"游戏暂停[P]键继续");
    EXPECT_EQ(play.overlay().pauseNotice, PauseNotice{});
}

TEST(SoundOffNotice, NamesTheKeysThatTurnTheSoundOn) {
    // Unlike the pause line, this notice names every bound key, joined by a slash in Chinese and
    // by "or" in English. An empty list still gives a notice, with the words for no key.
    const struct {
        const char* name;
        BoundKeys keys;
        std::u16string chinese;
        std::u16string english;
    } cases[] = {
        {"the game's own", {{vk::KeyM, "M"}}, u"声音关闭[M]键切换", u"Sound off: M turns it on"},
        {"Space", {{vk::Space, "Space"}}, u"声音关闭空格键切换", u"Sound off: Space turns it on"},
        {"two keys",
         {{vk::letter('S'), "S"}, {vk::Left, "Left"}},
         u"声音关闭[S]键/左方向键切换",
         u"Sound off: S or Left arrow turns it on"},
        {"none", {}, u"声音关闭(无按键)切换", u"Sound off: (no key) turns it on"},
    };
    for (const auto& c : cases) {
        Play play;
        // Read in Chinese on each pass, because the guard further down ends with the loop body
        // before the next case begins.
        EXPECT_EQ(play.overlay().soundOffNotice, u"") << "the sound is on";
        play.game.soundOn = false;
        play.facts.keys.sound = c.keys;
        EXPECT_EQ(play.overlay().soundOffNotice, c.chinese) << c.name;
        const InEnglish english;
        EXPECT_EQ(play.overlay().soundOffNotice, c.english) << c.name;
    }
}

TEST(MenuNote, LeadsBackToAPausedGameOutsideTheClassicView) {
    // The first row is the one scene that shows the note. Each later row flips exactly one of its
    // four flags, so each condition is seen to hide the note by itself.
    const struct {
        const char* name;
        bool menu;
        bool help;
        bool paused;
        bool classicView;
        bool shown;
    } cases[] = {
        {"the menu over a paused game", true, false, true, false, true},
        {"the menu over a game not paused", true, false, false, false, false},
        {"the paused game itself", false, false, true, false, false},
        {"the help screen over the menu", true, true, true, false, false},
        {"the classic view", true, false, true, true, false},
    };
    for (const auto& c : cases) {
        Play play;
        play.game.menuVisible = c.menu;
        play.game.helpVisible = c.help;
        play.session.paused = c.paused;
        play.session.classicView = c.classicView;
        EXPECT_EQ(play.overlay().menuNote, c.shown ? u"按 ESC 键回到游戏" : u"") << c.name;
    }
    Play play;
    play.game.menuVisible = true;
    play.session.paused = true;
    const InEnglish english;
    EXPECT_EQ(play.overlay().menuNote, u"Esc: back to the game");
}

// A game over at level 3 after 42 rows, 17 pieces and 1:05 of play.
Play anEndedGame() {
    Play play;
    play.game.menuVisible = true;
    play.game.linesCleared = 42;
    play.game.level = 3;
    // The tests of the records answer give this number in StoredResult: an answer numbered 4
    // belongs to this game, one numbered 3 to the game before.
    play.session.gameNumber = 4;
    play.session.piecesPlaced = 17;
    // The time counts whole seconds: 65'400 ms is 65 seconds, shown as 1:05, and the 400 ms left
    // over are dropped.
    play.session.playMilliseconds = 65'400;
    play.session.gameEnded = true;
    play.session.resultCardShown = true;
    return play;
}

TEST(ResultCard, ShowsTheEndedGameAndHowToGoOn) {
    Play play = anEndedGame();
    // No stored answer is set here, so the place line is empty while the title, the four counts
    // and the prompt are filled.
    EXPECT_EQ(
        play.overlay().resultCard,
        (ResultCard{
            u"游戏结束", {u"行数 42", u"等级 3", u"方块 17", u"时间 1:05"}, u"", u"按任意键继续"}));
    const InEnglish english;
    EXPECT_EQ(play.overlay().resultCard,
              (ResultCard{u"Game over",
                          {u"Rows 42", u"Level 3", u"Pieces 17", u"Time 1:05"},
                          u"",
                          u"Press a key"}));
    // The game is still marked as ended. Closing the card is enough to empty it whole, counts
    // included.
    play.session.resultCardShown = false;
    EXPECT_EQ(play.overlay().resultCard, ResultCard{}) << "closed";
}

// The place line follows the shell's answer for the game on the board: a
// new best only for the first place, the place itself for the others,
// nothing for a game that did not enter, nor for an answer of another game.
TEST(ResultCard, NamesThePlaceTheGameTookInTheRecords) {
    // A StoredResult is written as game number, place, and whether the save failed. The rows cover
    // the endings 2nd, 3rd and 4th, then a place of two digits.
    const struct {
        const char* name;
        std::optional<StoredResult> stored;
        std::u16string chinese;
        std::u16string english;
    } cases[] = {
        {"no answer yet", std::nullopt, u"", u""},
        {"the best", StoredResult{4, 1, false}, u"新纪录!", u"New best!"},
        {"the second", StoredResult{4, 2, false}, u"第 2 名", u"2nd best"},
        {"the third", StoredResult{4, 3, false}, u"第 3 名", u"3rd best"},
        {"the fourth", StoredResult{4, 4, false}, u"第 4 名", u"4th best"},
        {"the tenth", StoredResult{4, 10, false}, u"第 10 名", u"10th best"},
        {"not among the records", StoredResult{4, std::nullopt, false}, u"", u""},
        {"the save failed", StoredResult{4, std::nullopt, true}, u"", u""},
        {"the best, but of the game before", StoredResult{3, 1, false}, u"", u""},
    };
    for (const auto& c : cases) {
        Play play = anEndedGame();
        play.facts.lastStored = c.stored;
        EXPECT_EQ(play.overlay().resultCard.place, c.chinese) << c.name;
        const InEnglish english;
        EXPECT_EQ(play.overlay().resultCard.place, c.english) << c.name;
    }
}

TEST(HelpLines, AreTheFramesWhileTheHelpScreenIsShown) {
    Play play;
    EXPECT_TRUE(play.overlay().helpLines.empty());
    play.game.helpVisible = true;
    // Drop is bound to S so that lines made from some other set of keys than the player's would
    // differ from the expected ones.
    play.facts.keys.drop = {{vk::letter('S'), "S"}};
    // The expected lines come from helpLinesOf itself, so this checks which language, keys and
    // view are passed on, not the wording. The last argument follows classicView.
    EXPECT_EQ(play.overlay().helpLines, helpLinesOf(Language::Chinese, play.facts.keys, false));
    play.session.classicView = true;
    EXPECT_EQ(play.overlay().helpLines, helpLinesOf(Language::Chinese, play.facts.keys, true));
}

TEST(StatisticsPanel, IsHiddenUntilShown) {
    Play play;
    EXPECT_TRUE(play.overlay().panelLines.empty());
    play.session.panelVisible = true;
    EXPECT_FALSE(play.overlay().panelLines.empty());
}

TEST(StatisticsPanel, GivesWayWhereTheSceneLeavesItNoRoom) {
    // Losing the focus hides the panel only in a game that is neither paused nor under the menu.
    // The picture chord hides it even in plain play.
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
        // The chord is X and Q held together, so both keys are set from the one flag.
        play.game.keyState[vk::KeyX] = c.pictureChord;
        play.game.keyState[vk::KeyQ] = c.pictureChord;
        EXPECT_EQ(!play.overlay().panelLines.empty(), c.shown) << c.name;
    }
}

// One state of play and the classic panel's exact lines for it. A game in progress has four lines;
// an ended one adds a fifth, which also says new best when entered is true.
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

TEST(StatisticsPanel, InTheClassicViewShowsTheGameItsTimeTheBestOfItsModeAndItsEnd) {
    // The times pin the format: 65'999 ms is cut to 1:05, not rounded up to 1:06, and 3'600'000 ms
    // gives 60:00, since minutes do not carry into hours.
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
        {"a game over that is the new best",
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
        play.session.classicView = true;
        // Only the Classic best is set, so a Challenge row that took the best of the wrong mode
        // would show 30 instead of the dash.
        play.facts.bestClassicRows = 30;
        play.game.challengeMode = c.challenge;
        play.game.linesCleared = c.rows;
        play.game.level = c.level;
        play.session.piecesPlaced = c.pieces;
        play.session.playMilliseconds = c.milliseconds;
        play.session.gameEnded = c.ended;
        if (c.entered) {
            // The answer carries the number of the game on the board and the first place. With
            // another number the end line would not say new best.
            play.facts.lastStored = StoredResult{play.session.gameNumber, 1, false};
        }
        EXPECT_EQ(play.overlay().panelLines, c.lines) << c.name;
    }
}

// In the classic view the end line follows the shell's answer for the game
// on the board: a new best for the first place only.
TEST(StatisticsPanel, InTheClassicViewSaysANewBestOnlyForTheFirstPlace) {
    const struct {
        const char* name;
        std::optional<StoredResult> stored;
        std::u16string endLine;
    } cases[] = {
        {"no answer yet", std::nullopt, u"游戏结束"},
        {"the best", StoredResult{4, 1, false}, u"游戏结束 新纪录!"},
        {"the second", StoredResult{4, 2, false}, u"游戏结束"},
        {"the tenth", StoredResult{4, 10, false}, u"游戏结束"},
        {"not among the records", StoredResult{4, std::nullopt, false}, u"游戏结束"},
        {"the save failed", StoredResult{4, std::nullopt, true}, u"游戏结束"},
        {"the best, but of the game before", StoredResult{3, 1, false}, u"游戏结束"},
    };
    for (const auto& c : cases) {
        Play play;
        play.session.panelVisible = true;
        play.session.classicView = true;
        play.session.gameNumber = 4;
        play.session.gameEnded = true;
        play.facts.lastStored = c.stored;
        // With the game ended, the end line is the panel's last, after the best of the mode.
        EXPECT_EQ(play.overlay().panelLines.back(), c.endLine) << c.name;
    }
}

// Outside the classic view: fewer lines, larger, the best of the mode last.
TEST(StatisticsPanel, IsLargeOutsideTheClassicView) {
    Play play;
    play.session.panelVisible = true;
    play.facts.bestClassicRows = 30;
    play.game.linesCleared = 12;
    play.game.level = 2;
    play.session.playMilliseconds = 65'999;
    // The game is over, yet the large panel has no end line: its last line is still the best of
    // the mode.
    play.session.gameEnded = true;
    EXPECT_EQ(play.overlay().panelStyle, PanelStyle::large);
    EXPECT_EQ(play.overlay().panelLines,
              (std::vector<std::u16string>{u"行数 12", u"等级 2", u"时间 1:05", u"最佳 30"}));
    play.game.challengeMode = true;
    EXPECT_EQ(play.overlay().panelLines.back(), u"最佳 -");
    const InEnglish english;
    EXPECT_EQ(play.overlay().panelLines,
              (std::vector<std::u16string>{u"Rows 12", u"Level 2", u"Time 1:05", u"Best -"}));
    play.session.classicView = true;
    EXPECT_EQ(play.overlay().panelStyle, PanelStyle::classic);
}

// Joins the overlay's texts into one string whose order does not matter, as only its characters
// are looked at. A new text field of the overlay has to be added here, or its characters go
// unchecked.
std::u16string allTextOf(const PlayOverlay& overlay) {
    std::u16string text = overlay.soundOffNotice + overlay.pauseLine + overlay.menuNote +
                          overlay.resultCard.title + overlay.resultCard.place +
                          overlay.resultCard.goOn + overlay.pauseNotice.title +
                          overlay.pauseNotice.goOn;
    for (const HelpLine& line : overlay.helpLines) {
        text += line.text;
    }
    for (const std::vector<std::u16string>* lines :
         {&overlay.panelLines, &overlay.resultCard.counts}) {
        for (const std::u16string& line : *lines) {
            text += line;
        }
    }
    return text;
}

// Every screen's texts in both views, with keys of every kind of name.
std::u16string everyDrawnText() {
    std::u16string drawn;
    for (const bool classicView : {true, false}) {
        Play play = anEndedGame();
        play.session.classicView = classicView;
        play.session.panelVisible = true;
        play.game.soundOn = false;
        // This number holds each digit from 0 to 9 once, so the drawn text has every digit
        // whatever the other counts are.
        play.facts.bestClassicRows = 1234567890;
        play.facts.keys.sound = {
            {vk::Space, "Space"}, {188, ","}, {100, "Keypad 4"}, {vk::Up, "Up"}};
        // With no key bound to pause, the paused screens draw the words for no key.
        play.facts.keys.pause = {};
        // Places 1 to 4 bring out the new best text and the endings 2nd, 3rd and 4th.
        for (const int place : {1, 2, 3, 4}) {
            play.facts.lastStored = StoredResult{play.session.gameNumber, place, false};
            drawn += allTextOf(play.overlay());
        }
        // From here the same Play becomes a paused game: first by itself, then under the menu,
        // then with the help screen shown as well. Each step builds on the fields set before it.
        play.session.resultCardShown = false;
        play.session.paused = true;
        play.session.gameEnded = false;
        play.game.menuVisible = false;
        drawn += allTextOf(play.overlay());
        play.game.menuVisible = true;
        drawn += allTextOf(play.overlay());
        play.game.helpVisible = true;
        drawn += allTextOf(play.overlay());
    }
    return drawn;
}

TEST(OverlayCharacters, HoldEveryCharacterTheFramesDraw) {
    for (const Language language : {Language::Chinese, Language::English}) {
        setInterfaceLanguage(language);
        const std::u16string characters = overlayCharacters();
        for (const char16_t character : everyDrawnText()) {
            // The check goes one way: a drawn character must be in the set, while the set may hold
            // more than is drawn here.
            EXPECT_NE(characters.find(character), std::u16string::npos)
                << "U+" << std::hex << static_cast<int>(character);
        }
    }
    // The loop sets the language without a guard and ends in English, so Chinese is put back by
    // hand for the tests that follow.
    setInterfaceLanguage(Language::Chinese);
}

}  // namespace
