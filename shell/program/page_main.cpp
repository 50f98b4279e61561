// Calvex in the page: the options the page gives (its address's language
// and the fetched data.xq, as a command line), the same start-up as the
// desktop game's, then the page's loop. main returns while the game goes
// on; the teardown runs when the game is quit.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "game/replay/replay_recorder.h"
#include "shell/frame/renderer_assets.h"
#include "shell/platform/platform.h"
#include "shell/program/command_line.h"
#include "shell/program/data_search.h"
#include "shell/program/exit_status.h"
#include "shell/program/game_effects.h"
#include "shell/program/game_start.h"
#include "shell/program/game_window.h"
#include "shell/program/main_loop.h"
#include "shell/program/page_loop.h"
#include "shell/program/record_keeper.h"
#include "shell/program/records_writer.h"
#include "shell/program/replay_keeper.h"
#include "shell/texts/interface_texts.h"

namespace {

std::unique_ptr<RecordsWriter> records;

DataSearch findDataArchive(const CalvexOptions& options) {
    DataSearch search = searchDataArchive({options.dataPath.value_or("/data.xq")});
    if (!search.found) {
        std::fprintf(stderr, "%s\n", describeFailedSearch(search).c_str());
    }
    return search;
}

// The game still being played is left and handed over with its replay.
void endGame() {
    endReplayRecording();
    disconnectGameEffects();
    records->finish();
    freeSounds();
    destroyGameWindow();
}

int playInPage(const CalvexOptions& options) {
    startGameOfRun(options, Recording::on);
    DataSearch archive = findDataArchive(options);
    const bool windowReady =
        createGameWindow(archive.archive.get(), options.window, describeDataProblemForBox(archive));
    archive.archive.reset();
    if (!windowReady) {
        return kExitStartFailed;
    }
    records = std::make_unique<RecordsWriter>(playerRecordsStore(), platform::wakeEventLoop,
                                              playerReplayStore());
    connectGameEffects(*records);
    startPageLoop(*records, endGame);
    return kExitQuit;
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLine commandLine = parseCommandLine(argc > 0 ? argc - 1 : 0, argv + 1);
    // An address with a parameter the game does not take (?lang=xx) says
    // so in the box rather than leaving the page blank.
    if (commandLine.action != CommandLine::Action::Play) {
        platform::showMessageBox(text(Text::CaptionProblems), commandLine.error);
        return kExitBadCommandLine;
    }
    return playInPage(commandLine.options);
}
