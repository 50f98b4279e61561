// A replay file read and parsed for watching or proving it: the recorded
// game, whether its digest matches, or the one-line error that names the
// file (and the line, for a text that does not parse) and what is wrong.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/replay/replay_log.h"

struct ReplayReading {
    // The recorded game; none when the file could not be read or parsed.
    std::optional<ReplayLog> log;
    bool digestMatches = false;
    // "FILE:LINE: cause", "FILE: no such file" or "FILE: why it was not
    // read"; empty when the log was read.
    std::string error;
    // The cause alone, without the file's name in front.
    std::string problem;
};

ReplayReading readReplayFile(const std::string& file, std::string_view programVersion);
