// calvex --records: each mode's best first, the local time each game ended
// in its own offset, and a word for a mode without records.
#include "shell/program/records_listing.h"

#include <gtest/gtest.h>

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

TEST(RecordsListing, ListsClassicThenChallengeEachBestFirst) {
    // 2027-01-01 06:05 UTC, shown at +08:00 and at -05:30.
    const std::int64_t morning = 1798783500;
    const std::vector<GameRecord> records = {
        record(GameMode::Challenge, 7, 59, morning, -330),
        record(GameMode::Classic, 12, 65, morning, 480),
        record(GameMode::Classic, 42, 3725, morning + 60, 480),
    };
    EXPECT_EQ(listRecords(records),
              "Classic\n"
              "    rows  level  pieces    time  date\n"
              "      42      2     126   62:05  2027-01-01 14:06\n"
              "      12      2      36    1:05  2027-01-01 14:05\n"
              "Challenge\n"
              "    rows  level  pieces    time  date\n"
              "       7      2      21    0:59  2027-01-01 00:35\n");
    EXPECT_EQ(listRecords({}), "Classic\n  no records yet\nChallenge\n  no records yet\n");
}

}  // namespace
