/*
 * Checks replay verification from stored text to printed verdict: logs built here are formatted
 * into files in a scratch folder and given to the verifier with a playback of the test's own, and
 * the verdict's line and flags are compared exactly. No game runs; the playback returns the stored
 * result or one chosen by the case and counts its calls, which shows whether a file was refused
 * before playing. The last test runs several files at once and compares both output streams and
 * the exit value.
 */
#include "shell/replay/replay_verify.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "scratch_dir.h"
#include "shell/replay/replay_text.h"

namespace {

constexpr const char* kVersion = "1.0.0";

// The key pair at ticks 10 and 12 matters beyond this function: in the formatted text the release
// reads "12 -Left", the line that edited() and the truncated case look for.
ReplayLog gameOf(std::uint32_t rows) {
    ReplayLog log;
    log.programVersion = kVersion;
    log.start.seed = 99;
    log.events = {{10, ReplayEventKind::keyDown, 37}, {12, ReplayEventKind::keyUp, 37}};
    // 305999 ms is 305 whole seconds, or 5:05. One more millisecond would make 5:06, so the
    // expected lines also prove that the time is cut down and not rounded.
    log.result = {ReplayEnd::gameOver, 30500, GameMode::Classic, rows, 3, 118, 305999};
    return log;
}

// A playback that reaches what the replay stores, as a faithful one does,
// and counts the logs it was given.
struct FaithfulPlayback {
    // Points at the fixture's counter, because the call operator is const and a copy of the
    // playback must still count in the same place.
    int* played;
    PlayedReplay operator()(const ReplayLog& log) const {
        ++*played;
        return {log.result, ReplayFault::none};
    }
};

std::string textOf(std::FILE* stream) {
    std::rewind(stream);
    std::string text;
    for (int c = std::fgetc(stream); c != EOF; c = std::fgetc(stream)) {
        text += static_cast<char>(c);
    }
    return text;
}

class ReplayVerification : public testing::Test {
  protected:
    std::string file(const std::string& name, const std::string& text) const {
        const std::filesystem::path path = scratch_.path() / name;
        writeFile(path, bytesOf(text));
        return path.string();
    }
    std::string missing() const { return (scratch_.path() / "missing.replay").string(); }

    int played_ = 0;
    const PlayReplay faithful_ = FaithfulPlayback{&played_};

  private:
    ScratchDir scratch_;
};

TEST_F(ReplayVerification, AReplayThatPlaysBackToItsStoredEndIsOkWithWhatItReached) {
    const std::string good = file("good.replay", formatReplay(gameOf(42)));
    const ReplayVerdict verdict = verifyReplay(good, kVersion, faithful_);
    EXPECT_TRUE(verdict.ok);
    EXPECT_FALSE(verdict.isError);
    EXPECT_EQ(verdict.line, good + ": classic, 42 rows, level 3, 118 pieces, 5:05: OK");
    EXPECT_EQ(played_, 1);
}

TEST(ReplaySummary, CountsOneRowAndOnePieceInTheSingularAndTimeInMinutes) {
    // 3600000 ms is 3600 seconds and reads 60:00, since minutes run on past an hour.
    EXPECT_EQ(resultSummary({ReplayEnd::left, 0, GameMode::Challenge, 1, 7, 1, 3600000}),
              "challenge, 1 row, level 7, 1 piece, 60:00");
    // Zero takes the plural, and 9999 ms gives 9 seconds, padded to two digits.
    EXPECT_EQ(resultSummary({ReplayEnd::gameOver, 0, GameMode::Classic, 0, 1, 0, 9999}),
              "classic, 0 rows, level 1, 0 pieces, 0:09");
}

struct FailureCase {
    const char* name;
    // The text of the file; none for a file that is not there.
    std::optional<std::string> text;
    // What the playback reaches; none for the stored end.
    std::optional<ReplayResult> reached;
    // Where the playback stopped short of the log, at the tick reached.
    ReplayFault fault;
    // The verdict's line after the file's name.
    std::string line;
    // True where the file could not be read as a replay, false where it was read and then failed.
    // The edited case is of the second kind, though it is never played.
    bool isError;
    bool played;
};

void PrintTo(const FailureCase& failure, std::ostream* out) {
    *out << failure.name;
}

// Swaps one key name and leaves the digest as it was, so the two no longer match. The 10 is the
// length of the searched text with both newlines; were that line absent, replace would throw
// std::out_of_range.
std::string edited(std::string text) {
    return text.replace(text.find("\n12 -Left\n"), 10, "\n12 -Down\n");
}

const std::string kGood = formatReplay(gameOf(42));
const ReplayResult kFewerRows = {ReplayEnd::gameOver, 30000, GameMode::Classic, 40, 3, 110, 300000};
// The fault messages take only the tick, 4123, from this result; the too_long message takes
// nothing.
const ReplayResult kStoppedAt4123 = {ReplayEnd::left, 4123, GameMode::Classic, 9, 1, 20, 41230};
constexpr ReplayFault kNoFault = ReplayFault::none;

// Takes the parameter through WithParamInterface because the base already derives from
// testing::Test, which TestWithParam would bring in a second time.
class ReplayVerificationFailure : public ReplayVerification,
                                  public testing::WithParamInterface<FailureCase> {};

TEST_P(ReplayVerificationFailure, SaysWhyOnOneLine) {
    const FailureCase& failure = GetParam();
    const std::string path = failure.text ? file("the.replay", *failure.text) : missing();
    const PlayReplay playBack = [&](const ReplayLog& log) {
        ++played_;
        return PlayedReplay{failure.reached.value_or(log.result), failure.fault};
    };
    const ReplayVerdict verdict = verifyReplay(path, kVersion, playBack);
    EXPECT_FALSE(verdict.ok);
    EXPECT_EQ(verdict.line, path + failure.line);
    EXPECT_EQ(verdict.isError, failure.isError);
    EXPECT_EQ(played_, failure.played ? 1 : 0);
}

// The truncated text is cut just after a newline, so its last line is whole. The oversized text
// begins with a good replay and passes the limit by that replay's length; the size is what gets
// reported, not the stray bytes.
INSTANTIATE_TEST_SUITE_P(
    Replays, ReplayVerificationFailure,
    testing::Values(
        FailureCase{"edited", edited(kGood), std::nullopt, kNoFault,
                    ": FAILED (the digest does not match: the replay was changed)", false, false},
        FailureCase{"other_end", kGood, kFewerRows, kNoFault,
                    ": FAILED (the playback reached classic, 40 rows, level 3, 110 pieces, 5:00, "
                    "game over at tick 30000; the replay says classic, 42 rows, level 3, 118 "
                    "pieces, 5:05, game over at tick 30500)",
                    false, true},
        FailureCase{"board_differs", kGood, kStoppedAt4123, ReplayFault::boardDiffers,
                    ": FAILED (the board differs at the lock of tick 4123)", false, true},
        FailureCase{"lock_elsewhere", kGood, kStoppedAt4123, ReplayFault::lockElsewhere,
                    ": FAILED (the pieces lock at other ticks than the replay's, first at tick "
                    "4123)",
                    false, true},
        FailureCase{"event_past_end", kGood, kStoppedAt4123, ReplayFault::eventPastEnd,
                    ": FAILED (an event past the game's end, which came at tick 4123)", false,
                    true},
        FailureCase{"game_left", kGood, kStoppedAt4123, ReplayFault::gameLeft,
                    ": FAILED (an input left the game at tick 4123)", false, true},
        FailureCase{"unknown_value", kGood, kStoppedAt4123, ReplayFault::valueUnknown,
                    ": FAILED (a value the game does not know, at tick 4123)", false, true},
        FailureCase{"out_of_order", kGood, kStoppedAt4123, ReplayFault::eventOutOfOrder,
                    ": FAILED (an event out of order at tick 4123)", false, true},
        FailureCase{"too_long", kGood, kStoppedAt4123, ReplayFault::tooLong,
                    ": FAILED (longer than the longest game a replay holds)", false, true},
        FailureCase{"foreign", std::string("# calvex records 1\n"), std::nullopt, kNoFault,
                    ":1: not a replay: the first line is not \"# calvex replay 1\"", true, false},
        FailureCase{"truncated", kGood.substr(0, kGood.find("\n12 -Left") + 1), std::nullopt,
                    kNoFault, ":23: the file ends here, cut short before its end line and digest",
                    true, false},
        FailureCase{"oversized", kGood + std::string(kLargestReplay, 'x'), std::nullopt, kNoFault,
                    ": larger than 1 MiB", true, false},
        FailureCase{"missing", std::nullopt, std::nullopt, kNoFault, ": no such file", true,
                    false}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Both runs write to the same two streams, so the texts add up: two OK lines from the first run,
// then OK, FAILED and OK from the second. The missing file appears on the error stream alone, and
// the good file after it is still checked.
TEST_F(ReplayVerification, EveryFileHasItsLineAndOnlyAllOkGivesZero) {
    const std::string good = file("good.replay", kGood);
    const std::string bad = file("bad.replay", edited(kGood));
    std::FILE* out = std::tmpfile();
    std::FILE* errors = std::tmpfile();
    ASSERT_NE(out, nullptr);
    ASSERT_NE(errors, nullptr);

    EXPECT_EQ(verifyReplayFiles({good, good}, kVersion, faithful_, out, errors), 0);
    EXPECT_EQ(verifyReplayFiles({good, bad, missing(), good}, kVersion, faithful_, out, errors), 1);

    const std::string ok = good + ": classic, 42 rows, level 3, 118 pieces, 5:05: OK\n";
    EXPECT_EQ(
        textOf(out),
        ok + ok + ok + bad + ": FAILED (the digest does not match: the replay was changed)\n" + ok);
    EXPECT_EQ(textOf(errors), missing() + ": no such file\n");
    std::fclose(out);
    std::fclose(errors);
}

}  // namespace
