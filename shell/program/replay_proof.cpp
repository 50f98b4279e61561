#include "shell/program/replay_proof.h"

#include <cstdio>

#include "game/replay/replay_playback.h"
#include "shell/replay/replay_verify.h"

// A log that stops at a fault has no result to compare: it cannot be played.
std::optional<ReplayResult> playBackReplay(const ReplayLog& log) {
    ReplayPlayback playback(log);
    playback.runToEnd();
    if (playback.fault() != ReplayFault::none) {
        return std::nullopt;
    }
    return playback.reached();
}

int verifyReplayFilesOfPlayer(const std::vector<std::string>& files) {
    return verifyReplayFiles(files, CALVEX_VERSION, playBackReplay, stdout, stderr);
}
