/*
 * Checks the text format of the records file and the rules for what may be written in it. Most
 * tests are tables of cases: text goes through parseRecords, which answers either the records or
 * the number and problem of a bad line, and records go through formatRecords and must come back as
 * the same text. The tests of isWritable and withWritableStamp cover the other direction, that
 * whatever is written can be read again. Moments are seconds since 1970 in UTC and offsets are
 * minutes, while the text shows local time.
 */
#include "shell/profile/records_file.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

const std::string kHeader = "# calvex records 1\n";

// Fills GameRecord by position, so the order here must be that of its fields. Rows, pieces and
// seconds share one type, and swapping two of them would still compile.
GameRecord record(GameMode mode, std::uint32_t rows, std::int32_t level, std::uint32_t pieces,
                  std::uint32_t seconds, std::int64_t endedAt, std::int32_t offset,
                  std::string replay = {}) {
    return {mode, rows, level, pieces, seconds, endedAt, offset, std::move(replay)};
}

TEST(RecordsFile, GoodLinesParseToTheirRecordsAndFormatBackToTheSameText) {
    // 2027-01-01T06:05:00Z is 1798783500 s after the epoch.
    const std::string text = kHeader +
                             "classic\t42\t3\t118\t305\t2027-01-01T14:05:00+08:00\n"
                             "challenge\t0\t1\t0\t0\t1970-01-01T00:00:00+00:00\n"
                             "classic\t4294967295\t2147483647\t4294967295\t4294967295\t"
                             "2026-12-31T20:35:00-09:30\n";
    const RecordsText parsed = parseRecords(text);
    ASSERT_EQ(parsed.badLine, 0u) << parsed.problem;
    // The text shows the local time and the record holds the UTC moment: 14:05 at +08:00 (480
    // minutes) and 20:35 of the day before at -09:30 (-570 minutes) are both 06:05 UTC. The third
    // record has the largest values the number fields can take.
    const std::vector<GameRecord> expected = {
        record(GameMode::Classic, 42, 3, 118, 305, 1798783500, 480),
        record(GameMode::Challenge, 0, 1, 0, 0, 0, 0),
        record(GameMode::Classic, 4294967295u, 2147483647, 4294967295u, 4294967295u, 1798783500,
               -570),
    };
    EXPECT_EQ(parsed.records, expected);
    // The records here are in no order of merit, so this also shows that formatRecords keeps the
    // order it is given.
    EXPECT_EQ(formatRecords(expected), text);
}

// Records written before replays were kept have six fields; those with a
// replay name it in a seventh, and both stand in one file.
TEST(RecordsFile, ARecordNamesItsReplayInASeventhFieldOrHasNone) {
    // 93 characters and the 7 of ".replay" make 100, the longest name accepted; the table of bad
    // lines has one with 94 and refuses it.
    const std::string name = std::string(93, 'x') + ".replay";
    const std::string text = kHeader +
                             "classic\t42\t3\t118\t305\t2027-01-01T14:05:00+08:00\t"
                             "2027-01-01-140500-classic-42.replay\n"
                             "challenge\t7\t1\t20\t60\t2027-01-01T14:05:00+08:00\n"
                             "classic\t1\t1\t1\t1\t2027-01-01T14:05:00+08:00\t" +
                             name + "\n";
    const RecordsText parsed = parseRecords(text);
    ASSERT_EQ(parsed.badLine, 0u) << parsed.problem;
    const std::vector<GameRecord> expected = {
        record(GameMode::Classic, 42, 3, 118, 305, 1798783500, 480,
               "2027-01-01-140500-classic-42.replay"),
        record(GameMode::Challenge, 7, 1, 20, 60, 1798783500, 480),
        record(GameMode::Classic, 1, 1, 1, 1, 1798783500, 480, name),
    };
    EXPECT_EQ(parsed.records, expected);
    // A record without a replay must end after its date: a tab there would open a seventh, empty
    // field, which parseRecords refuses.
    EXPECT_EQ(formatRecords(expected), text);
}

TEST(RecordsFile, OnlyAReplayNameTheFileCanHoldIsWritable) {
    GameRecord named = record(GameMode::Classic, 1, 1, 1, 1, 0, 0, "a_b-1.2.replay");
    EXPECT_TRUE(isWritable(named));
    // A tab or line end inside a name would split the record when it is read back. The others
    // break the rules for names: a slash, a space, or an ending other than .replay.
    for (const char* bad :
         {"a\tb.replay", "a/b.replay", "a.replay.txt", "a\n.replay", "a b.replay"}) {
        named.replay = bad;
        EXPECT_FALSE(isWritable(named)) << bad;
    }
}

TEST(RecordsFile, AHeaderAloneIsNoRecordsAndCarriageReturnsBeforeLineEndsAreAllowed) {
    // The second text ends without a line end, and the header still counts as a whole line.
    for (const std::string& text : {kHeader, std::string("# calvex records 1")}) {
        const RecordsText parsed = parseRecords(text);
        EXPECT_EQ(parsed.badLine, 0u) << parsed.problem;
        EXPECT_TRUE(parsed.records.empty());
    }
    const RecordsText crlf =
        parseRecords("# calvex records 1\r\nclassic\t1\t1\t1\t1\t2027-01-01T00:00:00+00:00\r\n");
    ASSERT_EQ(crlf.badLine, 0u) << crlf.problem;
    EXPECT_EQ(crlf.records.size(), 1u);
}

// What editors leave: a blank line at the end or between records, a last
// line without its end, and Notepad's byte order mark before the header.
TEST(RecordsFile, BlankLinesAMissingLastLineEndAndAByteOrderMarkAreHarmless) {
    const std::string first = "classic\t42\t3\t118\t305\t2027-01-01T14:05:00+08:00";
    const std::string second = "challenge\t7\t1\t20\t60\t2027-01-01T14:05:00+08:00";
    // A line of only spaces and tabs counts as blank and is not split into fields, as the second
    // text shows. A carriage return is dropped first, so "\r\n" and " \r\n" are blank too.
    const std::string texts[] = {
        kHeader + first + "\n" + second + "\n\n",
        kHeader + first + "\n\n   \t\n" + second,
        kHeader + first + "\r\n\r\n" + second + "\r\n \r\n",
        "\xEF\xBB\xBF" + kHeader + first + "\n" + second + "\n",
    };
    for (const std::string& text : texts) {
        const RecordsText parsed = parseRecords(text);
        EXPECT_EQ(parsed.badLine, 0u) << text << ": " << parsed.problem;
        EXPECT_EQ(parsed.records.size(), 2u) << text;
    }
    // Only one mark, and only before the header.
    for (const std::string& text :
         {"\xEF\xBB\xBF\xEF\xBB\xBF" + kHeader, "\n\xEF\xBB\xBF" + kHeader}) {
        EXPECT_EQ(parseRecords(text).badLine, 1u) << text;
    }
}

struct MomentCase {
    std::int64_t endedAt;
    std::int32_t offset;
    const char* text;
};

TEST(RecordsFile, DatesAreLocalTimeWithTheOffsetOfTheirClock) {
    // The offset is added to the moment before the date is taken: 06:05 UTC at -420 minutes is
    // 23:05 of the day before, and at 18 hours, the widest offset, 00:05 of the day after. The
    // moment -1 needs rounding down to the earlier day, since rounding toward zero would put it in
    // 1970. The last three rows are the ends of the four-digit years, where the local year counts:
    // an hour before the end in UTC is already the last second at +01:00.
    const MomentCase cases[] = {
        {0, 0, "1970-01-01T00:00:00+00:00"},
        {-1, 0, "1969-12-31T23:59:59+00:00"},
        {1798783500, 480, "2027-01-01T14:05:00+08:00"},
        // The local date falls on the day before the UTC one.
        {1798783500, -420, "2026-12-31T23:05:00-07:00"},
        {1798783500, 330, "2027-01-01T11:35:00+05:30"},
        {1798783500, 18 * 60, "2027-01-02T00:05:00+18:00"},
        {1709210096, 0, "2024-02-29T12:34:56+00:00"},
        {-62167219200, 0, "0000-01-01T00:00:00+00:00"},
        {253402300799, 0, "9999-12-31T23:59:59+00:00"},
        {253402300799 - 3600, 60, "9999-12-31T23:59:59+01:00"},
    };
    // Each case runs both ways, so a mistake made alike in formatting and parsing would still show
    // against the fixed text.
    for (const MomentCase& c : cases) {
        EXPECT_EQ(formatLocalTime(c.endedAt, c.offset), c.text);
        const RecordsText parsed =
            parseRecords(kHeader + "classic\t1\t1\t1\t1\t" + std::string(c.text) + "\n");
        ASSERT_EQ(parsed.badLine, 0u) << c.text << ": " << parsed.problem;
        EXPECT_EQ(parsed.records[0].endedAt, c.endedAt) << c.text;
        EXPECT_EQ(parsed.records[0].utcOffsetMinutes, c.offset) << c.text;
    }
}

// The line comes without its line end. The problem is compared word for word, including how it
// quotes the field: a backslash is doubled, and a long value is cut to 40 characters and "...".
struct BadLineCase {
    std::string line;
    std::string problem;
};

TEST(RecordsFile, AnyBadLineMakesTheTextNoRecordsFile) {
    const std::string date = "2027-01-01T14:05:00+08:00";
    // All fields but the date are good, so the date, or what a case appends after it, is the only
    // fault in the line.
    const auto withDate = [](const std::string& d) { return "classic\t1\t1\t1\t1\t" + d; };
    // Numbers are plain digits within the range of their field: rows stop at 4294967295 and level
    // runs from 1 to 2147483647. Fields are counted by tabs, so a line with spaces has one field,
    // and a tab after the date opens a seventh, empty one. Dates must exist in the calendar (2027
    // is no leap year) and keep the exact width and signs of the format; a trailing space, Z for
    // UTC and the offset -00:00 are all refused.
    const BadLineCase cases[] = {
        {"Classic\t1\t1\t1\t1\t" + date, "bad mode \"Classic\""},
        {"marathon\t1\t1\t1\t1\t" + date, "bad mode \"marathon\""},
        {"classic\t-1\t1\t1\t1\t" + date, "bad rows \"-1\""},
        {"classic\t+1\t1\t1\t1\t" + date, "bad rows \"+1\""},
        {"classic\t\t1\t1\t1\t" + date, "bad rows \"\""},
        {"classic\t1.5\t1\t1\t1\t" + date, "bad rows \"1.5\""},
        {"classic\t4294967296\t1\t1\t1\t" + date, "bad rows \"4294967296\""},
        {"classic\t1\t0\t1\t1\t" + date, "bad level \"0\""},
        {"classic\t1\t2147483648\t1\t1\t" + date, "bad level \"2147483648\""},
        {"classic\t1\t1\tmany\t1\t" + date, "bad pieces \"many\""},
        {"classic\t1\t1\t1\t99999999999\t" + date, "bad seconds \"99999999999\""},
        {"classic\t1\t1\t1\t1", "a record has 6 or 7 fields separated by tabs, this line 5"},
        {withDate(date) + "\ta.replay\textra",
         "a record has 6 or 7 fields separated by tabs, this line 8"},
        {"classic 1 1 1 1 " + date, "a record has 6 or 7 fields separated by tabs, this line 1"},
        {"  x  ", "a record has 6 or 7 fields separated by tabs, this line 1"},
        {withDate(date) + "\textra", "bad replay \"extra\""},
        {withDate(date) + "\t", "bad replay \"\""},
        {withDate(date) + "\trecords.tsv", "bad replay \"records.tsv\""},
        {withDate(date) + "\t.replay", "bad replay \".replay\""},
        {withDate(date) + "\t../x.replay", "bad replay \"../x.replay\""},
        {withDate(date) + "\tC:\\x.replay", "bad replay \"C:\\\\x.replay\""},
        {withDate(date) + "\tgame one.replay", "bad replay \"game one.replay\""},
        {withDate(date) + "\t" + std::string(94, 'x') + ".replay",
         "bad replay \"" + std::string(40, 'x') + "...\""},
        {withDate("2027-02-29T14:05:00+08:00"), "bad date \"2027-02-29T14:05:00+08:00\""},
        {withDate("2027-13-01T14:05:00+08:00"), "bad date \"2027-13-01T14:05:00+08:00\""},
        {withDate("2027-00-01T14:05:00+08:00"), "bad date \"2027-00-01T14:05:00+08:00\""},
        {withDate("2027-04-31T14:05:00+08:00"), "bad date \"2027-04-31T14:05:00+08:00\""},
        {withDate("2027-01-01 14:05:00+08:00"), "bad date \"2027-01-01 14:05:00+08:00\""},
        {withDate("2027-01-01T24:00:00+08:00"), "bad date \"2027-01-01T24:00:00+08:00\""},
        {withDate("2027-01-01T14:60:00+08:00"), "bad date \"2027-01-01T14:60:00+08:00\""},
        {withDate("2027-01-01T14:05:60+08:00"), "bad date \"2027-01-01T14:05:60+08:00\""},
        {withDate("2027-01-01T14:05:00+18:01"), "bad date \"2027-01-01T14:05:00+18:01\""},
        {withDate("2027-01-01T14:05:00+08:60"), "bad date \"2027-01-01T14:05:00+08:60\""},
        {withDate("2027-01-01T14:05:00-00:00"), "bad date \"2027-01-01T14:05:00-00:00\""},
        {withDate("2027-01-01T14:05:00*08:00"), "bad date \"2027-01-01T14:05:00*08:00\""},
        {withDate("2027-01-01T14:05:00Z"), "bad date \"2027-01-01T14:05:00Z\""},
        {withDate("2027-01-01T14:05:00+0800"), "bad date \"2027-01-01T14:05:00+0800\""},
        {withDate("2027-01-01T14:05:00+08:00 "), "bad date \"2027-01-01T14:05:00+08:00 \""},
        {withDate("+027-01-01T14:05:00+08:00"), "bad date \"+027-01-01T14:05:00+08:00\""},
        {withDate("2027-1-01T14:05:00+08:00"), "bad date \"2027-1-01T14:05:00+08:00\""},
    };
    // Each bad line between two good ones, so that it is line 3.
    const std::string good = withDate(date) + "\n";
    const std::string before = kHeader + good;
    // The first line end here closes the bad line, which has none of its own.
    const std::string after = "\n" + good;
    for (const BadLineCase& c : cases) {
        const RecordsText parsed = parseRecords(std::string(before).append(c.line).append(after));
        EXPECT_EQ(parsed.badLine, 3u) << c.line;
        EXPECT_EQ(parsed.problem, c.problem) << c.line;
        EXPECT_TRUE(parsed.records.empty()) << c.line;
    }
}

TEST(RecordsFile, TextWithoutTheHeaderIsNoRecordsFile) {
    const std::string line = "classic\t1\t1\t1\t1\t2027-01-01T14:05:00+08:00\n";
    // The header must match exactly: another version number, a missing space or a blank line ahead
    // of it are all refused, even where the lines below are good records.
    for (const std::string& text :
         {line, "# calvex records 2\n" + line, "#calvex records 1\n" + line, "\n" + kHeader}) {
        const RecordsText parsed = parseRecords(text);
        EXPECT_EQ(parsed.badLine, 1u) << text;
        EXPECT_EQ(parsed.problem,
                  "not a records file: the first line is not \"# calvex records 1\"");
    }
    // An empty text is no empty records file; that takes at least the header.
    EXPECT_EQ(parseRecords("").badLine, 1u);
}

TEST(RecordsFile, OnlyRecordsThatParseBackAreWritable) {
    const GameRecord good = record(GameMode::Challenge, 1, 1, 1, 1, 1798783500, 480);
    EXPECT_TRUE(isWritable(good));
    struct Case {
        const char* what;
        GameRecord changed;
        bool writable;
    };
    // Copies the good record and changes only what the case names, so that the change alone
    // decides the answer. What a case leaves alone keeps the offset of 480 minutes.
    const auto with = [&good](auto change) {
        GameRecord changed = good;
        change(changed);
        return changed;
    };
    // The local year decides, not the UTC one. The highest time is also a test of the arithmetic,
    // as adding the 28800 seconds of the offset to it would overflow 64 bits.
    const Case cases[] = {
        {"level 0", with([](GameRecord& r) { r.level = 0; }), false},
        {"an unknown mode", with([](GameRecord& r) { r.mode = static_cast<GameMode>(7); }), false},
        {"an offset of 18:01", with([](GameRecord& r) { r.utcOffsetMinutes = 1081; }), false},
        {"an offset of -18:00", with([](GameRecord& r) { r.utcOffsetMinutes = -1080; }), true},
        {"the year 10000", with([](GameRecord& r) { r.endedAt = 253402300800; }), false},
        {"the year 10000 locally", with([](GameRecord& r) {
             // 23:00:00 UTC on the last day of 9999, which at +01:00 is the first second of the
             // year 10000.
             r.endedAt = 253402300799 - 3600 + 1;
             r.utcOffsetMinutes = 60;
         }),
         false},
        {"the year -1", with([](GameRecord& r) {
             r.endedAt = -62167219201;
             // With the 480 minutes of the good record the local time would fall back into the
             // year 0.
             r.utcOffsetMinutes = 0;
         }),
         false},
        {"the last moment", with([](GameRecord& r) {
             r.endedAt = 253402300799;
             // Here the 480 minutes would carry the local time into the year 10000, and the record
             // would not be writable.
             r.utcOffsetMinutes = 0;
         }),
         true},
        {"the lowest time",
         with([](GameRecord& r) { r.endedAt = std::numeric_limits<std::int64_t>::min(); }), false},
        {"the highest time",
         with([](GameRecord& r) { r.endedAt = std::numeric_limits<std::int64_t>::max(); }), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isWritable(c.changed), c.writable) << c.what;
        if (c.writable) {
            // A writable record has to survive the way through the text unchanged, which is what
            // isWritable promises.
            const RecordsText parsed = parseRecords(formatRecords({c.changed}));
            EXPECT_EQ(parsed.records, std::vector<GameRecord>{c.changed}) << c.what;
        }
    }
}

// The first pair is the stamp as the clock gave it, the second the stamp expected in the file.
struct StampCase {
    const char* what;
    std::int64_t endedAt;
    std::int32_t offset;
    std::int64_t writtenAt;
    std::int32_t writtenOffset;
};

TEST(RecordsFile, AStampTheFileCannotHoldIsWrittenInUtc) {
    constexpr std::int64_t kLastSecond = 253402300799;   // 9999-12-31T23:59:59Z
    constexpr std::int64_t kFirstSecond = -62167219200;  // 0000-01-01T00:00:00Z
    // A writable stamp is kept as it is. An offset beyond 18 hours, such as 19 * 60 = 1140
    // minutes, becomes 0 while the moment stays the same. The same happens 30 seconds before the
    // end of 9999 at +01:00, because only the local year is too large there. A moment that lies
    // outside the years 0 to 9999 in UTC as well is moved to the nearest second the file can hold.
    const StampCase cases[] = {
        {"a writable stamp", 1798783500, 480, 1798783500, 480},
        {"the widest offsets", 1798783500, -18 * 60, 1798783500, -18 * 60},
        {"TZ=XYZ-19", 1798783500, 19 * 60, 1798783500, 0},
        {"<+1845>-18:45", 1798783500, 18 * 60 + 45, 1798783500, 0},
        {"a zone 25 hours behind", 1798783500, -25 * 60, 1798783500, 0},
        {"the year 10000 locally", kLastSecond - 30, 60, kLastSecond - 30, 0},
        {"a clock past the year 9999", kLastSecond + 86400, 0, kLastSecond, 0},
        {"a clock before the year 0", kFirstSecond - 1, -60, kFirstSecond, 0},
        {"the lowest time", std::numeric_limits<std::int64_t>::min(), 0, kFirstSecond, 0},
    };
    for (const StampCase& c : cases) {
        const GameRecord written =
            withWritableStamp(record(GameMode::Classic, 1, 1, 1, 1, c.endedAt, c.offset));
        EXPECT_EQ(written.endedAt, c.writtenAt) << c.what;
        EXPECT_EQ(written.utcOffsetMinutes, c.writtenOffset) << c.what;
        // Whatever stamp goes in, the one that comes out must be writable, so that no result is
        // refused because of its clock or zone.
        EXPECT_TRUE(isWritable(written)) << c.what;
    }
}

}  // namespace
