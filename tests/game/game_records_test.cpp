/*
 * Checks how finished games are ranked and which of them are kept. ranksBefore compares two
 * results, enterRecord puts one into a list if it earns a place, and bestOfMode reads one mode's
 * results back in order. The list belongs to the caller and grows from step to step, so the later
 * checks in a test depend on the entries made before them.
 */
#include "game/game_records.h"

#include <gtest/gtest.h>

namespace {

// Results made with the same arguments compare equal, which lets the tests check whole lists.
GameRecord result(std::uint32_t rows, std::int32_t level, std::int64_t endedAt,
                  GameMode mode = GameMode::Classic) {
    GameRecord record;
    record.mode = mode;
    record.rows = rows;
    record.level = level;
    record.endedAt = endedAt;
    return record;
}

struct OrderCase {
    const char* name;
    GameRecord first;
    GameRecord second;
    bool firstRanksBefore;
};

// Most rules are tried in both directions. Two equal results must give false, since an order used
// for sorting may not put a result before its equal.
TEST(GameRecords, RanksByRowsThenLevelThenTheEarlierEnd) {
    const OrderCase cases[] = {
        {"more rows win over a higher level", result(30, 1, 50), result(29, 7, 10), true},
        {"fewer rows lose whatever the date", result(29, 7, 10), result(30, 1, 50), false},
        {"equal rows: the higher level wins", result(30, 4, 50), result(30, 3, 10), true},
        {"equal rows and level: the earlier end wins", result(30, 4, 10), result(30, 4, 50), true},
        {"the later end loses", result(30, 4, 50), result(30, 4, 10), false},
        {"an equal result does not rank before", result(30, 4, 10), result(30, 4, 10), false},
    };
    for (const OrderCase& c : cases) {
        EXPECT_EQ(ranksBefore(c.first, c.second), c.firstRanksBefore) << c.name;
    }
}

TEST(GameRecords, KeepTheTenBestOfEachModeApart) {
    std::vector<GameRecord> records;
    for (std::uint32_t rows = 1; rows <= 10; ++rows) {
        // Fills Classic with 10, 20 and so on to 100 rows, the smallest of them ending first, at
        // time 1.
        ASSERT_TRUE(enterRecord(records, result(rows * 10, 1, rows)));
    }
    // Five rows lose to the tenth place's ten, and level 7 does not help because rows are compared
    // first.
    EXPECT_FALSE(enterRecord(records, result(5, 7, 100))) << "below the tenth";
    EXPECT_FALSE(enterRecord(records, result(10, 1, 100))) << "ties the tenth but ends later";
    EXPECT_TRUE(enterRecord(records, result(5, 1, 100, GameMode::Challenge)))
        << "another mode has its own ten";
    // Takes sixth place behind 100, 90, 80, 70 and 60, and pushes out the result with 10 rows.
    EXPECT_TRUE(enterRecord(records, result(55, 1, 100)));

    const std::vector<GameRecord> classic = bestOfMode(records, GameMode::Classic);
    ASSERT_EQ(classic.size(), kRecordsPerMode);
    EXPECT_EQ(classic.front().rows, 100u);
    EXPECT_EQ(classic[5].rows, 55u);
    EXPECT_EQ(classic.back().rows, 20u) << "the old tenth made room";
    EXPECT_EQ(bestOfMode(records, GameMode::Challenge).size(), 1u);
    // Ten Classic results and one Challenge result: the refused ones left nothing behind.
    EXPECT_EQ(records.size(), kRecordsPerMode + 1);
    // The Challenge result was entered before the one with 55 rows and still stands last, so the
    // modes are ordered and not the entries.
    EXPECT_EQ(records.back().mode, GameMode::Challenge) << "Classic first, then Challenge";
}

// A game that cleared no row is no result, even where the records have
// room: it enters neither empty records nor the modes' free places, and one
// that records of before kept is dropped.
TEST(GameRecords, AGameOfNoRowsIsNoResult) {
    std::vector<GameRecord> records;
    EXPECT_FALSE(enterRecord(records, result(0, 1, 10)));
    EXPECT_TRUE(records.empty());
    ASSERT_TRUE(enterRecord(records, result(1, 1, 20)));
    // Challenge is still empty here, so a lack of room cannot be the reason for the refusal.
    EXPECT_FALSE(enterRecord(records, result(0, 7, 5, GameMode::Challenge)));
    EXPECT_FALSE(enterRecord(records, result(0, 1, 30)));
    EXPECT_EQ(records, std::vector<GameRecord>{result(1, 1, 20)});

    // Built by hand to get a result without rows into the list, which enterRecord would refuse.
    // bestOfMode has to leave it out itself.
    const std::vector<GameRecord> kept = {result(0, 1, 40), result(3, 1, 50)};
    EXPECT_EQ(bestOfMode(kept, GameMode::Classic), std::vector<GameRecord>{result(3, 1, 50)});
}

}  // namespace
