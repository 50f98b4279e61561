#include "shell/program/calvex_run.h"

#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "game/replay/replay_recorder.h"
#include "game/timer_thread.h"
#include "shell/frame/renderer_assets.h"
#include "shell/input/gamepad_input.h"
#include "shell/platform/platform.h"
#include "shell/program/data_search.h"
#include "shell/program/exit_status.h"
#include "shell/program/game_effects.h"
#include "shell/program/game_start.h"
#include "shell/program/game_window.h"
#include "shell/program/main_loop.h"
#include "shell/program/records_writer.h"
#include "shell/program/replay_watch.h"
#include "shell/replay/replay_reading.h"

namespace {

// No tick may run and no sound may play once the sounds are freed. The
// game still being played is left and handed over with its replay.
void stopTimersAndSound() {
    stopTimerThread();
    endReplayRecording();
    disconnectGameEffects();
}

// The archive named on the command line, or the first usable one of the
// places searched. When none is usable, standard error lists what was tried.
DataSearch findDataArchive(const CalvexOptions& options) {
    DataSearch search = options.dataPath
                            ? searchDataArchive({*options.dataPath})
                            : searchDataArchive(dataArchiveCandidates(platform::programFolder()));
    if (!search.found) {
        std::fprintf(stderr, "%s\n", describeFailedSearch(search).c_str());
    } else if (const std::optional<std::string> skipped = describeSkippedArchives(search)) {
        std::fprintf(stderr, "%s\n", skipped->c_str());
    }
    return search;
}

// The replay of --replay, read before any window opens; a replay that
// cannot be read is said on standard error.
std::optional<ReplayReading> readReplayToWatch(const CalvexOptions& options) {
    if (!options.replayFile) {
        return std::nullopt;
    }
    ReplayReading reading = readReplayFile(*options.replayFile, CALVEX_VERSION);
    if (!reading.log) {
        std::fprintf(stderr, "%s\n", reading.error.c_str());
    }
    return reading;
}

}  // namespace

int runCalvex(const CalvexOptions& options, GameStore storeGame, ReplayStore storeReplay) {
    const std::optional<ReplayReading> replay = readReplayToWatch(options);
    if (replay && !replay->log) {
        return kExitStartFailed;
    }
    std::string displayProblem;
    if (!platform::connectDisplay(displayProblem)) {
        std::fprintf(stderr, "no display: %s; start calvex in a graphical session\n",
                     displayProblem.c_str());
        return kExitStartFailed;
    }
    startGameOfRun(options, replay ? Recording::off : Recording::on);
    DataSearch archive = findDataArchive(options);
    const bool windowReady =
        createGameWindow(archive.archive.get(), options.window, describeDataProblemForBox(archive));
    // The renderer has copied out every entry it keeps.
    archive.archive.reset();
    if (!windowReady) {
        return kExitStartFailed;
    }
    RecordsWriter records(std::move(storeGame), platform::wakeEventLoop, std::move(storeReplay));
    connectGameEffects(records);
    startTimerThread([] { platform::nameCurrentThread("calvex-timer"); }, wakeForNewPicture);
    startGamepadInput();
    if (replay) {
        startWatching(*replay->log, replay->digestMatches, WatchEnd::quit,
                      platform::nowMicroseconds());
    }
    runMainLoop(records);
    // The live game back, and its recording, before the timers stop.
    stopWatching();
    stopGamepadInput();
    stopTimersAndSound();
    // A game that ended just before the quit is stored too.
    records.finish();
    freeSounds();
    destroyGameWindow();
    return kExitQuit;
}
