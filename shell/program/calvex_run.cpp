#include "shell/program/calvex_run.h"

#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "game/game_state.h"
#include "game/piece_lifecycle.h"
#include "game/play_session.h"
#include "game/replay/replay_recorder.h"
#include "game/timer_thread.h"
#include "shell/frame/renderer_assets.h"
#include "shell/frame/text_overlay.h"
#include "shell/input/gamepad_input.h"
#include "shell/platform/platform.h"
#include "shell/program/data_search.h"
#include "shell/program/exit_status.h"
#include "shell/program/game_effects.h"
#include "shell/program/game_window.h"
#include "shell/program/language_choice.h"
#include "shell/program/main_loop.h"
#include "shell/program/overlay_screens.h"
#include "shell/program/player_facts.h"
#include "shell/program/player_notices.h"
#include "shell/program/player_settings.h"
#include "shell/program/record_keeper.h"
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
    const SettingsReading reading = loadPlayerSettings();
    const Settings& settings = reading.settings;
    setInterfaceLanguage(languageInForce(options.language, settings));
    playerNotices().clear();
    postFileNotices(Text::NoticeSettingsFile, reading.diagnostics);
    useKeyBindings(settings);
    closeScreens();
    useScreenSettings(settings);
    setPlayerKeys(playerKeysOf(settings));
    loadPlayerRecords();
    createTextFont();
    initGameState();
    gameState.soundOn = settings.soundOn;
    setStartingLevel(settings.startingLevel);
    setPanelVisible(settings.panelOn);
    setClassicView(settings.classicView);
    // The start of the first game's replay holds the view it is seen in. A
    // replay watched is never itself recorded, nor the game behind it.
    if (!replay) {
        beginReplayRecording();
    }
    newGame();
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
