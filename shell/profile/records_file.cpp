/*
 * Converts game records to tab-separated text and back, and tells which records can make that
 * trip. Reading takes the header line, then splits each line into fields and checks them, and the
 * first bad line rejects the whole text with its number and the problem. Writing checks nothing: a
 * record should first pass isWritable, if need be after withWritableStamp, or the reader may
 * refuse the line. Times are held as UTC seconds with an offset in minutes and written as local
 * time.
 */
#include "shell/profile/records_file.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <limits>
#include <optional>

#include "shell/profile/ascii_text.h"

namespace {

constexpr std::string_view kHeader = "# calvex records 1";
constexpr std::size_t kFieldCount = 6;
constexpr std::size_t kFieldCountWithReplay = 7;
constexpr std::string_view kReplaySuffix = ".replay";
constexpr std::size_t kLongestReplayName = 100;
constexpr std::int32_t kLargestOffsetMinutes = 18 * 60;
constexpr std::size_t kLongestNumber = 10;  // digits of UINT32_MAX

using std::chrono::days;
using std::chrono::seconds;
using std::chrono::sys_days;

// The first second of the year 0 and the last of the year 9999, in days
// from 1970-01-01 (counted out, since not every library's calendar is
// constexpr).
constexpr std::int64_t kFirstLocalDay = -719528;
constexpr std::int64_t kLastLocalDay = 2932896;
// The bounds come to -62167219200 and 253402300799. They count local seconds, so an offset must be
// taken into account before a UTC moment is compared with them.
constexpr std::int64_t kFirstLocalSecond = kFirstLocalDay * 86400;
constexpr std::int64_t kLastLocalSecond = kLastLocalDay * 86400 + 86399;

struct ModeName {
    GameMode mode;
    std::string_view name;
};
// Both directions of the lookup use this table, so a mode without an entry can be neither read nor
// written. Names match exactly, case included.
constexpr ModeName kModes[] = {{GameMode::Classic, "classic"}, {GameMode::Challenge, "challenge"}};

std::optional<GameMode> modeNamed(std::string_view name) {
    for (const ModeName& mode : kModes) {
        if (mode.name == name) {
            return mode.mode;
        }
    }
    return std::nullopt;
}

std::string_view nameOfMode(GameMode mode) {
    for (const ModeName& known : kModes) {
        if (known.mode == mode) {
            return known.name;
        }
    }
    // isWritable relies on the empty name to detect a mode that is not in the table.
    return {};
}

// A number of plain decimal digits, from lowest to highest.
std::optional<std::int64_t> numberIn(std::string_view text, std::int64_t lowest,
                                     std::int64_t highest) {
    // Ten digits stay far below the limit of 64 bits, so the sum below cannot overflow. Leading
    // zeros count towards the length: "007" is 7, but eleven digits are refused whatever their
    // value.
    if (text.empty() || text.size() > kLongestNumber) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    if (value < lowest || value > highest) {
        return std::nullopt;
    }
    return value;
}

// The field of length digits at position of a date of the right length.
std::optional<int> dateField(std::string_view date, std::size_t position, std::size_t length,
                             int highest) {
    const std::optional<std::int64_t> value = numberIn(date.substr(position, length), 0, highest);
    if (!value) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

struct Moment {
    std::int64_t endedAt;
    std::int32_t utcOffsetMinutes;
};

// "YYYY-MM-DDTHH:MM:SS+HH:MM", a real date of a real clock.
std::optional<Moment> momentOf(std::string_view date) {
    constexpr std::string_view kPattern = "0000-00-00T00:00:00+00:00";
    // The fixed length must be settled first, as the indexing and the substr calls below rely on
    // it.
    if (date.size() != kPattern.size()) {
        return std::nullopt;
    }
    // Position 19 is left out because it holds the sign, which may be either of two characters.
    for (const std::size_t separator : {4, 7, 10, 13, 16, 22}) {
        if (date[separator] != kPattern[separator]) {
            return std::nullopt;
        }
    }
    const char sign = date[19];
    const auto year = dateField(date, 0, 4, 9999);
    const auto month = dateField(date, 5, 2, 12);
    const auto day = dateField(date, 8, 2, 31);
    const auto hour = dateField(date, 11, 2, 23);
    const auto minute = dateField(date, 14, 2, 59);
    const auto second = dateField(date, 17, 2, 59);
    const auto offsetHours = dateField(date, 20, 2, 18);
    const auto offsetMinutes = dateField(date, 23, 2, 59);
    if (!year || !month || !day || !hour || !minute || !second || !offsetHours || !offsetMinutes ||
        (sign != '+' && sign != '-')) {
        return std::nullopt;
    }
    // The fields let month 0, day 0 and 31 April through; ok() below refuses them, and 29 February
    // outside leap years.
    const std::chrono::year_month_day calendarDay{std::chrono::year{*year},
                                                  std::chrono::month{static_cast<unsigned>(*month)},
                                                  std::chrono::day{static_cast<unsigned>(*day)}};
    // Hours and minutes can each be in range and still exceed the limit together: 18:30 is 1110
    // minutes, over 1080.
    const std::int32_t offset = *offsetHours * 60 + *offsetMinutes;
    // ISO 8601 writes a zero offset with "+" only.
    if (!calendarDay.ok() || offset > kLargestOffsetMinutes || (sign == '-' && offset == 0)) {
        return std::nullopt;
    }
    const std::int32_t signedOffset = sign == '-' ? -offset : offset;
    const std::int64_t localSecond = sys_days{calendarDay}.time_since_epoch().count() * 86400 +
                                     std::int64_t{*hour} * 3600 + std::int64_t{*minute} * 60 +
                                     *second;
    return Moment{localSecond - std::int64_t{signedOffset} * 60, signedOffset};
}

// Whether the moment at that offset has a date of years 0000 to 9999 and an
// offset of at most 18 hours either way.
bool isWritableMoment(std::int64_t endedAt, std::int32_t utcOffsetMinutes) {
    if (utcOffsetMinutes < -kLargestOffsetMinutes || utcOffsetMinutes > kLargestOffsetMinutes) {
        return false;
    }
    // The offset moves the bounds and not endedAt, because adding it to an extreme endedAt could
    // overflow. At +120 minutes the last moment allowed is 253402300799 - 7200.
    const std::int64_t offsetSeconds = std::int64_t{utcOffsetMinutes} * 60;
    return endedAt >= kFirstLocalSecond - offsetSeconds &&
           endedAt <= kLastLocalSecond - offsetSeconds;
}

// A line of nothing but spaces and tabs, such as an editor leaves at the
// end: no record, and no harm.
bool isBlank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

// Empty fields are kept, so n tabs give n + 1 fields and a tab at the end of the line adds an
// empty one. The fields are views into the line and last no longer than its text.
std::vector<std::string_view> fieldsOf(std::string_view line) {
    std::vector<std::string_view> fields;
    while (true) {
        const std::size_t tab = line.find('\t');
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos) {
            return fields;
        }
        line.remove_prefix(tab + 1);
    }
}

// The record of one line, or none with the problem.
std::optional<GameRecord> recordOf(std::string_view line, std::string& problem) {
    const std::vector<std::string_view> fields = fieldsOf(line);
    if (fields.size() != kFieldCount && fields.size() != kFieldCountWithReplay) {
        problem = "a record has 6 or 7 fields separated by tabs, this line " +
                  std::to_string(fields.size());
        return std::nullopt;
    }
    const bool hasReplay = fields.size() == kFieldCountWithReplay;
    // An empty seventh field is refused here too, so a six-field record must not end in a tab.
    if (hasReplay && !isReplayName(fields[6])) {
        problem = "bad replay " + quoted(fields[6]);
        return std::nullopt;
    }
    constexpr std::int64_t kLargestCount = std::numeric_limits<std::uint32_t>::max();
    const std::optional<GameMode> mode = modeNamed(fields[0]);
    const auto rows = numberIn(fields[1], 0, kLargestCount);
    const auto level = numberIn(fields[2], 1, std::numeric_limits<std::int32_t>::max());
    const auto pieces = numberIn(fields[3], 0, kLargestCount);
    const auto playSeconds = numberIn(fields[4], 0, kLargestCount);
    const std::optional<Moment> moment = momentOf(fields[5]);
    // The order must match that of the fields, since checks[i] supplies the word for fields[i] in
    // the message. With several bad fields the first one is reported.
    const std::array<std::pair<bool, const char*>, kFieldCount> checks = {{
        {mode.has_value(), "mode"},
        {rows.has_value(), "rows"},
        {level.has_value(), "level"},
        {pieces.has_value(), "pieces"},
        {playSeconds.has_value(), "seconds"},
        {moment.has_value(), "date"},
    }};
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        if (!checks[i].first) {
            problem = std::string("bad ") + checks[i].second + " " + quoted(fields[i]);
            return std::nullopt;
        }
    }
    // The checks above make each optional below hold a value, and the ranges given to numberIn
    // make each cast exact.
    GameRecord record;
    record.mode = *mode;
    record.rows = static_cast<std::uint32_t>(*rows);
    record.level = static_cast<std::int32_t>(*level);
    record.pieces = static_cast<std::uint32_t>(*pieces);
    record.playSeconds = static_cast<std::uint32_t>(*playSeconds);
    record.endedAt = moment->endedAt;
    record.utcOffsetMinutes = moment->utcOffsetMinutes;
    if (hasReplay) {
        record.replay = std::string(fields[6]);
    }
    return record;
}

}  // namespace

RecordsText parseRecords(std::string_view text) {
    RecordsText parsed;
    text = withoutByteOrderMark(text);
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline is still read, and a newline at the very end adds no
        // further line.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Lines ended by CR LF read the same as those ended by LF.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (lineNumber == 1) {
            if (line != kHeader) {
                return {{}, 1, "not a records file: the first line is not " + quoted(kHeader)};
            }
            continue;
        }
        // Blank lines are skipped but counted, so the number in a problem is the line's place in
        // the file.
        if (isBlank(line)) {
            continue;
        }
        std::string problem;
        const std::optional<GameRecord> record = recordOf(line, problem);
        if (!record) {
            return {{}, lineNumber, problem};
        }
        parsed.records.push_back(*record);
    }
    // No line was seen at all. A text with just the header is valid and gives no records.
    if (lineNumber == 0) {
        return {{}, 1, "an empty file, not a records file"};
    }
    return parsed;
}

bool isWritable(const GameRecord& record) {
    return !nameOfMode(record.mode).empty() && record.level >= 1 &&
           isWritableMoment(record.endedAt, record.utcOffsetMinutes) &&
           (record.replay.empty() || isReplayName(record.replay));
}

// The length test refuses the bare suffix, so "a.replay" is among the shortest names allowed. The
// permitted characters include no slash, tab or line break, so a name can neither lead into
// another folder nor split its record line.
bool isReplayName(std::string_view name) {
    constexpr std::string_view kNameCharacters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.";
    return name.size() > kReplaySuffix.size() && name.size() <= kLongestReplayName &&
           name.ends_with(kReplaySuffix) &&
           name.find_first_not_of(kNameCharacters) == std::string_view::npos;
}

GameRecord withWritableStamp(GameRecord record) {
    if (isWritableMoment(record.endedAt, record.utcOffsetMinutes)) {
        return record;
    }
    // With a zero offset the allowed range is exactly the two bounds of the clamp, so the result
    // passes isWritableMoment. A record whose offset alone was bad, such as 1200 minutes at moment
    // 0, keeps its moment.
    record.utcOffsetMinutes = 0;
    record.endedAt = std::clamp(record.endedAt, kFirstLocalSecond, kLastLocalSecond);
    return record;
}

std::string formatRecords(const std::vector<GameRecord>& records) {
    std::string text = std::string(kHeader) + "\n";
    for (const GameRecord& record : records) {
        text += std::string(nameOfMode(record.mode)) + "\t" + std::to_string(record.rows) + "\t" +
                std::to_string(record.level) + "\t" + std::to_string(record.pieces) + "\t" +
                std::to_string(record.playSeconds) + "\t" +
                formatLocalTime(record.endedAt, record.utcOffsetMinutes) +
                (record.replay.empty() ? "" : "\t" + record.replay) + "\n";
    }
    return text;
}

std::string formatLocalTime(std::int64_t endedAt, std::int32_t utcOffsetMinutes) {
    const std::int64_t local = endedAt + std::int64_t{utcOffsetMinutes} * 60;
    // floor rounds towards the past, which keeps the second of the day from being negative before
    // 1970: local second -1 falls on day -1 at second 86399, 1969-12-31T23:59:59.
    const sys_days day = std::chrono::floor<days>(std::chrono::sys_seconds{seconds{local}});
    const std::int64_t secondOfDay = local - day.time_since_epoch().count() * 86400;
    const std::chrono::year_month_day date{day};
    // Sign and size are printed apart, so -330 becomes "-05:30". Zero gets "+", the form of zero
    // that momentOf accepts.
    const std::int32_t offset = utcOffsetMinutes < 0 ? -utcOffsetMinutes : utcOffsetMinutes;
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d%c%02d:%02d",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(secondOfDay / 3600),
                  static_cast<int>(secondOfDay / 60 % 60), static_cast<int>(secondOfDay % 60),
                  utcOffsetMinutes < 0 ? '-' : '+', static_cast<int>(offset / 60),
                  static_cast<int>(offset % 60));
    return text;
}
