// A finished game is stamped with the moment it ended and the local clock's
// offset from UTC then, whatever the time zone.
#include <gtest/gtest.h>

#include <ctime>

#include "scoped_environment.h"
#include "shell/program/record_keeper.h"

namespace {

TEST(RecordStamp, CarriesTheLocalOffsetOfTheMoment) {
    // POSIX zones need no zone files: "ABC-8" is eight hours ahead of UTC.
    const struct {
        const char* zone;
        std::int32_t offsetMinutes;
    } cases[] = {{"UTC0", 0}, {"ABC-8", 480}, {"ABC+5:30", -330}, {"ABC-13:45", 825}};
    const std::int64_t moment = 1798783500;  // 2027-01-01 06:05 UTC
    for (const auto& c : cases) {
        ScopedEnvironment environment;
        environment.set("TZ", c.zone);
        tzset();
        const GameRecord stamped = stampedAt(GameRecord{}, moment);
        EXPECT_EQ(stamped.endedAt, moment) << c.zone;
        EXPECT_EQ(stamped.utcOffsetMinutes, c.offsetMinutes) << c.zone;
    }
    tzset();
}

}  // namespace
