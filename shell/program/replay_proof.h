// --verify-replay: the player's replay files proved by the game's own
// playback, headless, with this program's version.
#pragma once

#include <string>
#include <vector>

#include "game/replay/replay_log.h"
#include "shell/replay/replay_verify.h"

// Plays the log back with the game logic from its start, without a window,
// and gives where the game stood after its last event, or where and why it
// stopped short.
PlayedReplay playBackReplay(const ReplayLog& log);

// Verifies each file with playBackReplay, one line each on standard output
// (or standard error for a file that cannot be read or parsed); the exit
// status, 0 when every one is OK, else 1.
int verifyReplayFilesOfPlayer(const std::vector<std::string>& files);
