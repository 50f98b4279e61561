// One run of the game from the display check to the end of the teardown.
#pragma once

#include "shell/program/command_line.h"
#include "shell/program/record_keeper.h"
#include "shell/program/records_writer.h"
#include "shell/program/replay_keeper.h"

// Connects the display, builds the window, plays until the game is quit and
// tears everything down. Each game over is stored with `storeGame`, and
// each replay handed over with `storeReplay` (replay_keeper.h:
// playerReplayStore), on the records writer's thread; the teardown waits
// until every game handed over is stored. Answers the exit status:
// kExitQuit after any normal quit, kExitStartFailed when the game could not
// start.
int runCalvex(const CalvexOptions& options, GameStore storeGame = playerRecordsStore(),
              ReplayStore storeReplay = playerReplayStore());
