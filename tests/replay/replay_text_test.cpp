/*
 * Checks that formatReplay and parseReplay undo each other and that a damaged replay is refused
 * with its line and cause. Two sample logs, quietGame and busyGame, feed the round trips. The text
 * of busyGame is also the source of the refusals: one spot is changed, the digest line is usually
 * made anew, and the parser must name the spot. badLine is 0 for a replay that was read. A digest
 * that does not match is no refusal; it shows only in digestMatches.
 */
#include "shell/replay/replay_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "assetlib/digest/digest_text.h"
#include "assetlib/digest/md5.h"
#include "game/virtual_keys.h"
#include "shell/replay/replay_keys.h"

namespace {

// Given to parseReplay as the running program's version; a replay whose program line names another
// is refused.
constexpr const char* kVersion = "1.0.0";

// A log without events, its start left at the defaults apart from the seed. Other tests take it as
// a base and change only what they are about.
ReplayLog quietGame() {
    ReplayLog log;
    log.programVersion = kVersion;
    log.start.seed = 3735928559u;
    log.result = {ReplayEnd::gameOver, 900, GameMode::Classic, 0, 1, 3, 9000};
    return log;
}

// Fills the log with values that are hard to write or read back. Several tests and the refusal
// cases depend on its exact texts and on how many lines it gives, so a change here moves their
// line numbers.
ReplayLog busyGame() {
    ReplayLog log = quietGame();
    log.start.mode = GameMode::Challenge;
    log.start.level = 7;
    log.start.timerPhase = 1199;
    log.start.menuVisible = true;
    log.start.menuSelection = 4;
    log.start.helpVisible = true;
    log.start.stackVisible = false;
    log.start.unfocused = true;
    log.start.soundOn = false;
    log.start.panelVisible = true;
    log.start.classicView = true;
    log.start.shellScreen = ShellScreen::settings;
    // Held keys stand in ascending order of their codes, which the parser demands: 0, 32, 37, 55,
    // 81, 255.
    log.start.heldKeys = {0, vk::Space, vk::Left, '7', 'Q', 255};
    // Negative zero, the smallest subnormal, both infinities and 1/3 come back equal only if each
    // float is written without loss. NaN is left out, as it would make the whole log unequal to
    // itself.
    log.start.scene = {-0.0f,
                       {1.0f / 3.0f, std::numeric_limits<float>::denorm_min(), 1e38f},
                       {-123.456f, std::numeric_limits<float>::infinity(), 0.1f},
                       {-std::numeric_limits<float>::infinity(), 2.5f, -7.0f},
                       2147483647,
                       {true, false, true, true}};
    // Ticks never go down, and events of one tick stand together, since they share a line of the
    // text. The lock value 0x9f3a1c2e does not fit a positive std::int32_t, so it is stored as a
    // negative number and must still be written as 8 hex digits; 0x00c0ffee checks that leading
    // zeros are kept.
    log.events = {
        {0, ReplayEventKind::keyDown, vk::Return},
        {0, ReplayEventKind::keyUp, vk::Return},
        {5, ReplayEventKind::keyDown, vk::Tab},
        {5, ReplayEventKind::keyDown, vk::Pause},
        {6, ReplayEventKind::keyDown, vk::Escape},
        {7, ReplayEventKind::keyDown, vk::Up},
        {7, ReplayEventKind::keyDown, vk::Right},
        {8, ReplayEventKind::keyDown, vk::Down},
        {9, ReplayEventKind::keyUp, 'Z'},
        {9, ReplayEventKind::keyUp, '0'},
        {10, ReplayEventKind::keyDown, 112},
        {10, ReplayEventKind::keyUp, 0},
        {11, ReplayEventKind::focusLost, 0},
        {12, ReplayEventKind::focusGained, 0},
        {13, ReplayEventKind::panel, 1},
        {14, ReplayEventKind::panel, 0},
        {15, ReplayEventKind::sound, 0},
        {16, ReplayEventKind::sound, 1},
        {17, ReplayEventKind::screen, static_cast<int>(ShellScreen::records)},
        {17, ReplayEventKind::screen, static_cast<int>(ShellScreen::none)},
        {18, ReplayEventKind::lateRound, 3},
        {18, ReplayEventKind::lock, static_cast<std::int32_t>(0x9f3a1c2eU)},
        {19, ReplayEventKind::lock, 0x00c0ffee},
        {4000000000000, ReplayEventKind::rest, 120},
    };
    // The end has the tick of the last event, the earliest that is accepted: one tick less is
    // refused as lying before that event.
    log.result = {ReplayEnd::left, 4000000000000, GameMode::Challenge, 4294967295u, 7,
                  4294967295u,     4294967295u};
    return log;
}

struct RoundTripCase {
    const char* name;
    ReplayLog log;
};

void PrintTo(const RoundTripCase& roundTrip, std::ostream* out) {
    *out << roundTrip.name;
}

class ReplayRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(ReplayRoundTrip, ReadsBackAsTheSameLogWithAMatchingDigest) {
    const ReplayLog& log = GetParam().log;
    const std::string text = formatReplay(log);
    const ReplayText parsed = parseReplay(text, kVersion);
    // Stops here on a refusal, since a refused parse gives back an empty log and the checks below
    // would only repeat the failure.
    ASSERT_EQ(parsed.badLine, 0u) << parsed.problem << "\n" << text;
    EXPECT_EQ(parsed.log, log) << text;
    EXPECT_TRUE(parsed.digestMatches);
}

INSTANTIATE_TEST_SUITE_P(Logs, ReplayRoundTrip,
                         testing::Values(RoundTripCase{"quiet", quietGame()},
                                         RoundTripCase{"busy", busyGame()}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(ReplayText, WritesTheEventsOfATickOnOneShortLineWithKeysByName) {
    // Each expected text has a line break at both ends, so it matches a whole line only. Key '0'
    // is written as 0, but code 0 as #0, and a code without a name such as 112 as #112.
    const std::string text = formatReplay(busyGame());
    for (const char* line :
         {"\n0 +Return -Return\n", "\n5 +Tab +Pause\n", "\n6 +Escape\n", "\n7 +Up +Right\n",
          "\n8 +Down\n", "\n9 -Z -0\n", "\n10 +#112 -#0\n", "\n11 focus-\n", "\n12 focus+\n",
          "\n13 panel 1\n", "\n15 sound 0\n", "\n17 screen records screen none\n",
          "\n18 late 3 lock 9f3a1c2e\n", "\n19 lock 00c0ffee\n", "\n4000000000000 rest 120\n",
          "\nheld #0 Space Left 7 Q #255\n",
          "\nend left 4000000000000 challenge 4294967295 7 4294967295 4294967295\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << "in\n" << text;
    }
    EXPECT_TRUE(text.starts_with("# calvex replay 1\nprogram 1.0.0\nmode challenge\n")) << text;
}

// Apart from the round trips, because logs are compared there by == and a NaN never equals itself.
TEST(ReplayText, ANaNOfTheSceneReadsBackAsANaN) {
    ReplayLog log = quietGame();
    log.start.scene.spin = std::numeric_limits<float>::quiet_NaN();
    const ReplayText parsed = parseReplay(formatReplay(log), kVersion);
    ASSERT_EQ(parsed.badLine, 0u) << parsed.problem;
    EXPECT_TRUE(std::isnan(parsed.log.start.scene.spin));
}

TEST(ReplayText, ATenMinuteGameStaysUnder64KiB) {
    ReplayLog log = quietGame();
    // A key pressed or let go every 125 ms.
    for (std::uint64_t tick = 0; tick < 60000; tick += 25) {
        log.events.push_back({tick, ReplayEventKind::keyDown, vk::Left});
        log.events.push_back({tick + 1, ReplayEventKind::keyUp, vk::Left});
    }
    log.result.tick = 60000;
    EXPECT_LT(formatReplay(log).size(), std::size_t{64} * 1024);
}

TEST(ReplayKeys, EveryCodeHasOneSpellingThatReadsBack) {
    for (int code = 0; code <= kLargestKeyCode; ++code) {
        EXPECT_EQ(keyOfSpelling(keySpelling(code)), code) << keySpelling(code);
    }
    // A key with a name is refused by its number, as #65 is for A, so a log has one text only.
    // Leading zeros, codes past 255 and other letter cases are refused too, and "10" is two
    // digits, not one key.
    for (const char* other : {"#65", "#037", "#256", "#-1", "#", "a", "left", "LEFT", "", "10"}) {
        EXPECT_EQ(keyOfSpelling(other), std::nullopt) << other;
    }
}

// The text with the digest line made anew, as a program that wrote it so
// would: the refusals below are then of the lines, not of the digest.
std::string sealed(const std::string& linesAboveDigest) {
    // The digest covers every byte above its own line, the last line break included.
    Md5 md5;
    md5.update(
        {reinterpret_cast<const std::uint8_t*>(linesAboveDigest.data()), linesAboveDigest.size()});
    return linesAboveDigest + "md5 " + formatDigestText(md5.finish()).data() + "\n";
}

std::string withoutDigest(const std::string& text) {
    // Searches from the end, because the digest is the last line. A text without one comes back
    // whole, as substr then gets npos for its length.
    return text.substr(0, text.rfind("md5 "));
}

// The text with its first from replaced; a text that does not hold from
// gives a note that parses as no replay, so the case it was made for fails.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at == std::string::npos) {
        return "the text to replace is missing: " + from;
    }
    return text.replace(at, from.size(), to);
}

// Takes the digest line off, changes the first match and seals the text again. The digest has to
// go first, or the new one would cover the old line as well.
std::string resealedWith(const std::string& from, const std::string& to) {
    return sealed(replaced(withoutDigest(formatReplay(busyGame())), from, to));
}

struct RefusalCase {
    const char* name;
    std::string text;
    std::size_t line;
    const char* cause;
};

void PrintTo(const RefusalCase& refusal, std::ostream* out) {
    *out << refusal.name;
}

class ReplayRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(ReplayRefusal, NamesTheLineAndTheCause) {
    const ReplayText parsed = parseReplay(GetParam().text, kVersion);
    EXPECT_EQ(parsed.badLine, GetParam().line) << parsed.problem;
    EXPECT_NE(parsed.problem.find(GetParam().cause), std::string::npos) << parsed.problem;
    // The lines read before the bad one must not leak out: the log is as empty as a new one, even
    // when the damage is in the digest line at the very end.
    EXPECT_EQ(parsed.log, ReplayLog{}) << "a refused replay gives nothing of itself";
}

const std::string kGood = formatReplay(busyGame());
// The busy game's first tick of events stands on line 22, its first lock on
// line 36, its end on line 39.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReplayRefusal,
    testing::Values(
        RefusalCase{"empty", "", 1, "an empty file"},
        RefusalCase{"foreign",
                    "# calvex records 1\nclassic\t1\t1\t1\t1\t2027-01-01T00:00:00+00:00\n", 1,
                    "not a replay"},
        RefusalCase{"binary", std::string("\x89PNG\r\n\x1a\n", 8), 1, "CR LF"},
        RefusalCase{"other_format", replaced(kGood, "# calvex replay 1", "# calvex replay 2"), 1,
                    "format version \"2\""},
        RefusalCase{"other_program", resealedWith("program 1.0.0", "program 1.0.1"), 2,
                    "played by calvex \"1.0.1\"; this is calvex \"1.0.0\""},
        RefusalCase{"damaged_header", resealedWith("\nlevel 7\n", "\nlevel 8\n"), 4, "bad level"},
        RefusalCase{"header_out_of_order",
                    resealedWith("\nhelp 1\nstack 0\n", "\nstack 0\nhelp 1\n"), 8,
                    "expected the line \"help\""},
        RefusalCase{"leading_zero", resealedWith("\nphase 1199\n", "\nphase 01199\n"), 6,
                    "bad phase"},
        RefusalCase{"two_spaces", resealedWith("\nmenu 1 4\n", "\nmenu 1  4\n"), 7, "empty word"},
        RefusalCase{"held_unsorted", resealedWith("held #0 Space", "held Space #0"), 15,
                    "ascending"},
        RefusalCase{"float_not_canonical", resealedWith("\nspin -0p+0\n", "\nspin -0.0p+0\n"), 16,
                    "bad number"},
        RefusalCase{"unknown_key", resealedWith("\n10 +#112 ", "\n10 +F1 "), 28,
                    "unknown key \"F1\""},
        RefusalCase{"key_code_too_large", resealedWith("\n10 +#112 ", "\n10 +#256 "), 28,
                    "unknown key \"#256\""},
        RefusalCase{"blank_line", resealedWith("\n0 +Return ", "\n\n0 +Return "), 22,
                    "an empty line"},
        RefusalCase{"unknown_event", resealedWith("\n18 late 3 ", "\n18 jump "), 36,
                    "unknown event"},
        RefusalCase{"unknown_line", resealedWith("\n18 late 3 ", "\nlate 3 18 "), 36,
                    "unknown line"},
        RefusalCase{"late_by_nothing", resealedWith("\n18 late 3 ", "\n18 late 0 "), 36,
                    "bad ticks \"0\""},
        RefusalCase{"tick_past_64_bits", resealedWith("\n9 -Z ", "\n18446744073709551616 -Z "), 27,
                    "unknown line"},
        RefusalCase{"lock_upper_case", resealedWith(" lock 9f3a1c2e\n", " lock 9F3A1C2E\n"), 36,
                    "bad checksum \"9F3A1C2E\""},
        RefusalCase{"lock_short", resealedWith(" lock 9f3a1c2e\n", " lock 9f3a1c2\n"), 36,
                    "bad checksum"},
        RefusalCase{"lock_long", resealedWith(" lock 9f3a1c2e\n", " lock 9f3a1c2e0\n"), 36,
                    "bad checksum"},
        RefusalCase{"lock_not_hex", resealedWith(" lock 9f3a1c2e\n", " lock 9f3a1c2g\n"), 36,
                    "bad checksum"},
        RefusalCase{"lock_signed", resealedWith(" lock 9f3a1c2e\n", " lock -f3a1c2e\n"), 36,
                    "bad checksum"},
        RefusalCase{"lock_without_checksum", resealedWith(" lock 9f3a1c2e\n", " lock\n"), 36,
                    "\"lock\" without its value"},
        RefusalCase{"decreasing_tick", resealedWith("\n9 -Z ", "\n6 -Z "), 27,
                    "the tick goes down"},
        RefusalCase{"tick_on_two_lines", resealedWith("\n8 +Down\n", "\n7 +Down\n"), 26,
                    "tick 7 again"},
        RefusalCase{"event_without_tick_line", resealedWith("\n8 +Down\n", "\n8\n"), 26,
                    "an event without what happened"},
        RefusalCase{"event_past_end",
                    resealedWith("end left 4000000000000", "end left 3999999999999"), 39,
                    "before its last event"},
        RefusalCase{"crlf", replaced(kGood, "\nmode challenge\n", "\nmode challenge\r\n"), 3,
                    "CR LF"},
        RefusalCase{"truncated_in_events", kGood.substr(0, kGood.find("\n13 panel") + 1), 31,
                    "cut short"},
        RefusalCase{"truncated_in_digest", kGood.substr(0, kGood.size() - 5), 40, "cut short"},
        RefusalCase{"bad_digest_syntax", replaced(kGood, "\nmd5 ", "\nmd5 X"), 40, "bad digest"},
        RefusalCase{"after_digest", kGood + "\n", 41, "more after the digest"},
        RefusalCase{"oversized", kGood + std::string(kLargestReplay, '#'), 1, "larger than 1 MiB"}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(ReplayText, AnEditedReplayReadsButItsDigestDoesNotMatch) {
    // Y is as valid a key as Z, so every line still reads. The digest is left as it was, made for
    // the text with Z, and that alone gives the edit away.
    const ReplayText parsed = parseReplay(replaced(kGood, "\n9 -Z ", "\n9 -Y "), kVersion);
    ASSERT_EQ(parsed.badLine, 0u) << parsed.problem;
    EXPECT_FALSE(parsed.digestMatches);
}

}  // namespace
