// The proof of replays: each file read, its digest checked, its game played
// back headless and the end it reached held against the end it stores, one
// line a file in the manner of md5sum -c:
//
//   FILE: classic, 42 rows, level 3, 118 pieces, 5:05: OK
//   FILE: FAILED (the digest does not match: the replay was changed)
//   FILE: FAILED (the playback reached ...; the replay says ...)
//   FILE: FAILED (the board differs at the lock of tick 41234)
//   FILE:LINE: cause                       a replay that does not parse
//   FILE: larger than 1 MiB                a file that cannot be read
//
// A replay whose digest does not match is not played. Nothing is written.
#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/replay/replay_log.h"
#include "game/replay/replay_playback.h"

// Where a playback stopped: at the end of the log's events, or at a fault,
// whose tick is the one reached.
struct PlayedReplay {
    ReplayResult reached;
    ReplayFault fault = ReplayFault::none;
};

// Plays a log back from its start as fast as the logic runs.
using PlayReplay = std::function<PlayedReplay(const ReplayLog&)>;

struct ReplayVerdict {
    bool ok = false;
    // The line for the file, without its end. A verdict of OK or FAILED
    // goes to standard output; a file that cannot be read or parsed, to
    // standard error.
    std::string line;
    bool isError = false;
};

// The verdict on one file, named in its line as it was given.
ReplayVerdict verifyReplay(const std::string& file, std::string_view programVersion,
                           const PlayReplay& playBack);

// Verifies every file in turn, printing each verdict to out or errors;
// 0 when every file is OK, else 1.
int verifyReplayFiles(const std::vector<std::string>& files, std::string_view programVersion,
                      const PlayReplay& playBack, std::FILE* out, std::FILE* errors);

// "classic, 42 rows, level 3, 118 pieces, 5:05".
std::string resultSummary(const ReplayResult& result);
