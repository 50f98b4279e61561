#include "shell/program/replay_proof.h"

#include <cstdio>

#include "shell/replay/replay_verify.h"

// The game logic's playback driver takes the log here; until it is linked
// in, no log can be played back, and each verification says so.
std::optional<ReplayResult> playBackReplay(const ReplayLog&) {
    return std::nullopt;
}

int verifyReplayFilesOfPlayer(const std::vector<std::string>& files) {
    return verifyReplayFiles(files, CALVEX_VERSION, playBackReplay, stdout, stderr);
}
