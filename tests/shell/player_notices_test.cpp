// The notices of the player's files on the game's tick clock: each is shown
// for six seconds of ticks from the tick it has room at, one at a time,
// the rest waiting their turn in order.
#include "shell/program/player_notices.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

TEST(PlayerNotices, ANoticeIsShownForSixSecondsOfTicks) {
    NoticeBoard board;
    EXPECT_EQ(board.shownAt(0), Texts{});
    board.post("calvex.conf:3: unknown key name \"Foo\"", 100);
    EXPECT_EQ(board.shownAt(100), Texts{"calvex.conf:3: unknown key name \"Foo\""});
    EXPECT_EQ(board.shownAt(100 + kNoticeTicks - 1).size(), 1u);
    EXPECT_EQ(board.shownAt(100 + kNoticeTicks), Texts{});
    EXPECT_EQ(kNoticeTicks, 6 * 100u);
}

TEST(PlayerNotices, EachWaitsForTheOneBeforeToGo) {
    NoticeBoard board;
    for (const char* text : {"a", "b", "c"}) {
        board.post(text, 10);
    }
    EXPECT_EQ(board.shownAt(10), (Texts{"a"}));
    EXPECT_EQ(board.shownAt(10 + kNoticeTicks), (Texts{"b"}));
    EXPECT_EQ(board.shownAt(10 + 2 * kNoticeTicks - 1), (Texts{"b"}));
    EXPECT_EQ(board.shownAt(10 + 2 * kNoticeTicks + 5), (Texts{"c"}));
    EXPECT_EQ(board.shownAt(10 + 3 * kNoticeTicks + 4), (Texts{"c"})) << "shown from its own tick";
    EXPECT_EQ(board.shownAt(10 + 3 * kNoticeTicks + 5), Texts{});
    board.post("f", 2000);
    board.post("g", 2000);
    board.clear();
    EXPECT_EQ(board.shownAt(2000), Texts{});
}

TEST(PlayerNotices, AFileProblemIsSaidInTheInterfacesLanguage) {
    for (const auto& [language, expected] :
         {std::pair{Language::English,
                    "In the settings file: calvex.conf:2: unknown action \"up\""},
          std::pair{Language::Chinese, "设置文件有问题: calvex.conf:2: unknown action \"up\""}}) {
        setInterfaceLanguage(language);
        playerNotices().clear();
        postFileNotices(Text::NoticeSettingsFile, {"calvex.conf:2: unknown action \"up\""});
        const Texts shown = currentNotices();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back(), expected);
    }
    setInterfaceLanguage(Language::Chinese);
}

}  // namespace
