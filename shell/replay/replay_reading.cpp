/*
 * Reads a replay file and parses it, turning a failure at either stage into one error text that
 * begins with the file's name. A digest that does not match is not a failure: the log is still
 * returned and digestMatches tells the caller.
 */
#include "shell/replay/replay_reading.h"

#include "shell/profile/profile_files.h"
#include "shell/replay/replay_text.h"

namespace {

ReplayReading failedWith(const std::string& file, const std::string& where,
                         const std::string& problem) {
    ReplayReading reading;
    reading.error = file + where + ": " + problem;
    reading.problem = problem;
    return reading;
}

}  // namespace

ReplayReading readReplayFile(const std::string& file, std::string_view programVersion) {
    const FileContents contents = readSmallRegularFile(file, kLargestReplay);
    if (contents.result == FileReadResult::Missing) {
        return failedWith(file, "", "no such file");
    }
    if (contents.result != FileReadResult::Read) {
        return failedWith(file, "", whyNotRead(contents));
    }
    ReplayText parsed = parseReplay(contents.text, programVersion);
    // Lines count from 1, so 0 stands for a text that parsed.
    if (parsed.badLine != 0) {
        return failedWith(file, ":" + std::to_string(parsed.badLine), parsed.problem);
    }
    ReplayReading reading;
    reading.log = std::move(parsed.log);
    reading.digestMatches = parsed.digestMatches;
    return reading;
}
