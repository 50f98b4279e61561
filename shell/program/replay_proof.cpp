/*
 * Plays a log to its end in one go, and hands that playback to the file verifier with the
 * program's version.
 */
#include "shell/program/replay_proof.h"

#include <cstdio>

#include "game/replay/replay_playback.h"

PlayedReplay playBackReplay(const ReplayLog& log) {
    ReplayPlayback playback(log);
    playback.runToEnd();
    return {playback.reached(), playback.fault()};
}

int verifyReplayFilesOfPlayer(const std::vector<std::string>& files) {
    return verifyReplayFiles(files, CALVEX_VERSION, playBackReplay, stdout, stderr);
}
