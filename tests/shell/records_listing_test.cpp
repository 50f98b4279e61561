// calvex --records: the records screen's table in the language the game
// speaks: each mode's best first with its place, the local time each game
// ended in its own offset, columns as wide as a terminal shows their words,
// and a word for a mode without records.
#include "shell/program/records_listing.h"

#include <gtest/gtest.h>

#include "shell/program/line_wrap.h"
#include "shell/program/records_table.h"

namespace {

GameRecord record(GameMode mode, std::uint32_t rows, std::uint32_t seconds, std::int64_t endedAt,
                  std::int32_t offsetMinutes) {
    GameRecord result;
    result.mode = mode;
    result.rows = rows;
    result.level = 2;
    result.pieces = rows * 3;
    result.playSeconds = seconds;
    result.endedAt = endedAt;
    result.utcOffsetMinutes = offsetMinutes;
    return result;
}

// 2027-01-01 06:05 UTC, shown at +08:00 and at -05:30.
constexpr std::int64_t kMorning = 1798783500;

std::vector<GameRecord> threeRecords() {
    return {
        record(GameMode::Challenge, 7, 59, kMorning, -330),
        record(GameMode::Classic, 12, 65, kMorning, 480),
        record(GameMode::Classic, 42, 3725, kMorning + 60, 480),
    };
}

TEST(RecordsListing, ListsClassicThenChallengeEachBestFirstInEitherLanguage) {
    EXPECT_EQ(listRecords(threeRecords(), Language::English),
              "Classic\n"
              "  Place  Rows  Level  Pieces   Time  Date\n"
              "      1    42      2     126  62:05  2027-01-01 14:06\n"
              "      2    12      2      36   1:05  2027-01-01 14:05\n"
              "Challenge\n"
              "  Place  Rows  Level  Pieces   Time  Date\n"
              "      1     7      2      21   0:59  2027-01-01 00:35\n");
    // Each heading of two Chinese characters is four columns wide.
    EXPECT_EQ(listRecords(threeRecords(), Language::Chinese),
              "经典模式\n"
              "  名次  行数  等级  方块   时间  日期\n"
              "     1    42     2   126  62:05  2027-01-01 14:06\n"
              "     2    12     2    36   1:05  2027-01-01 14:05\n"
              "挑战模式\n"
              "  名次  行数  等级  方块   时间  日期\n"
              "     1     7     2    21   0:59  2027-01-01 00:35\n");
    EXPECT_EQ(listRecords({}, Language::English),
              "Classic\n  No records yet\nChallenge\n  No records yet\n");
    EXPECT_EQ(listRecords({}, Language::Chinese),
              "经典模式\n  还没有纪录\n挑战模式\n  还没有纪录\n");
}

// The screen marks the last game's row by its mode and place, and only it.
TEST(RecordsTable, MarksTheLastGamesRowAlone) {
    const std::vector<GameRecord> records = threeRecords();
    const RecordsTable table =
        recordsTableOf(records, LastGamePlace{GameMode::Classic, 2}, Language::English);
    EXPECT_EQ(table.modes[0].rows[1].cells[1], "12");
    EXPECT_TRUE(table.modes[0].rows[1].lastGame);
    EXPECT_FALSE(table.modes[0].rows[0].lastGame);
    EXPECT_FALSE(table.modes[1].rows[0].lastGame) << "the same place in the other mode";
    const RecordsTable unmarked = recordsTableOf(records, std::nullopt, Language::English);
    for (const RecordsTableMode& mode : unmarked.modes) {
        for (const RecordsTableRow& row : mode.rows) {
            EXPECT_FALSE(row.lastGame);
        }
    }
}

TEST(LineWrap, TerminalWidthCountsWideCharactersTwice) {
    const struct {
        std::string text;
        std::size_t width;
    } cases[] = {{"", 0},
                 {"Place", 5},
                 {"名次", 4},
                 {"Level 等级", 10},
                 {"\xEF\xBC\x81", 2},
                 {"\xC3\xA9", 1},
                 {"\xF0\xA0\x80\x80", 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(terminalWidthOf(c.text), c.width) << c.text;
    }
}

// The lines of a page or notice stay within their columns, broken at a
// space where there is one, between two characters where there is none.
TEST(LineWrap, BreaksAtTheLastSpaceThatFitsOrBetweenWideCharacters) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(wrappedLines("", 10), Lines{});
    EXPECT_EQ(wrappedLines("short", 10), Lines{"short"});
    EXPECT_EQ(wrappedLines("the settings are not saved", 12),
              (Lines{"the settings", "are not", "saved"}));
    EXPECT_EQ(wrappedLines("/a/very/long/path/calvex.conf:3", 10),
              (Lines{"/a/very/lo", "ng/path/ca", "lvex.conf:", "3"}));
    EXPECT_EQ(wrappedLines("saved in /a/very/long/path", 10),
              (Lines{"saved in /", "a/very/lon", "g/path"}))
        << "a word longer than a line starts where the line has room";
    EXPECT_EQ(wrappedLines("设置文件有问题: x", 8), (Lines{"设置文件", "有问题:", "x"}));
    for (const std::string& line :
         wrappedLines("设置无法保存: cannot write the settings to /home/someone/.config/calvex/"
                      "calvex.conf: Permission denied",
                      20)) {
        EXPECT_LE(terminalWidthOf(line), 20u) << line;
    }
}

}  // namespace
