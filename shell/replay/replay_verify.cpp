/*
 * Judges a replay in stages, any of which can settle the verdict: reading, digest, playback, then
 * the comparison of the two results. The playback is a function handed in by the caller.
 * verifyReplayFiles takes the files one after another, prints the line of each verdict and folds
 * the outcomes into an exit status.
 */
#include "shell/replay/replay_verify.h"

#include "shell/replay/replay_fault_text.h"
#include "shell/replay/replay_reading.h"

namespace {

std::string counted(std::uint64_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// "5:05": minutes and seconds of play.
std::string playTime(std::uint32_t milliseconds) {
    // Part seconds are dropped and minutes never roll over into hours: 305000 gives 305 seconds,
    // so "5:05", and 3600000 gives "60:00".
    const std::uint32_t seconds = milliseconds / 1000;
    const std::uint32_t second = seconds % 60;
    return std::to_string(seconds / 60) + ":" + (second < 10 ? "0" : "") + std::to_string(second);
}

// The summary with how and when the game ended, for a result that differs.
std::string fullSummary(const ReplayResult& result) {
    return resultSummary(result) + (result.end == ReplayEnd::gameOver ? ", game over" : ", left") +
           " at tick " + std::to_string(result.tick);
}

ReplayVerdict failed(const std::string& file, const std::string& why) {
    return {false, file + ": FAILED (" + why + ")", false};
}

}  // namespace

std::string resultSummary(const ReplayResult& result) {
    const char* mode = result.mode == GameMode::Challenge ? "challenge" : "classic";
    return std::string(mode) + ", " + counted(result.rows, "row", "rows") + ", level " +
           std::to_string(result.level) + ", " + counted(result.pieces, "piece", "pieces") + ", " +
           playTime(result.playMilliseconds);
}

ReplayVerdict verifyReplay(const std::string& file, std::string_view programVersion,
                           const PlayReplay& playBack) {
    const ReplayReading reading = readReplayFile(file, programVersion);
    // Without a log there is nothing to judge, so the reader's error becomes the whole line, with
    // no file name put before it here.
    if (!reading.log) {
        return {false, reading.error, true};
    }
    if (!reading.digestMatches) {
        return failed(file, "the digest does not match: the replay was changed");
    }
    const PlayedReplay played = playBack(*reading.log);
    // The fault is tested before the results: after one, reached is only where the playback
    // stopped, and comparing it would report a difference that merely follows from the fault.
    if (played.fault != ReplayFault::none) {
        return failed(file, faultText(played.fault, played.reached.tick));
    }
    if (played.reached != reading.log->result) {
        return failed(file, "the playback reached " + fullSummary(played.reached) +
                                "; the replay says " + fullSummary(reading.log->result));
    }
    return {true, file + ": " + resultSummary(played.reached) + ": OK", false};
}

int verifyReplayFiles(const std::vector<std::string>& files, std::string_view programVersion,
                      const PlayReplay& playBack, std::FILE* out, std::FILE* errors) {
    bool allOk = true;
    for (const std::string& file : files) {
        const ReplayVerdict verdict = verifyReplay(file, programVersion, playBack);
        std::fprintf(verdict.isError ? errors : out, "%s\n", verdict.line.c_str());
        // A failure does not end the loop, so later files still get their lines. An empty list
        // returns 0.
        allOk = allOk && verdict.ok;
    }
    return allOk ? 0 : 1;
}
