// The time from the key that locks a piece to the end of the frame that
// shows it, for a lock that ends the game (the result card comes, the game
// goes to the records writer) beside an ordinary drop, over some runs of
// each, with the game's real window, assets, records and effects. A frame is
// drawn as the main loop draws it, then swapped and finished. Run under
// Xvfb from the folder that holds data.xq; the records go to a scratch
// folder:
//   LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy xvfb-run -a
//       -s "-screen 0 1024x768x24" build/bench/game_over_frame_bench DATA_DIR [RUNS]
#include <GL/gl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "game/game_lock.h"
#include "game/game_state.h"
#include "game/piece_lifecycle.h"
#include "game/play_session.h"
#include "game/virtual_keys.h"
#include "shell/frame/frame_dirty.h"
#include "shell/frame/frame_picture.h"
#include "shell/frame/renderer_assets.h"
#include "shell/frame/scene.h"
#include "shell/frame/text_overlay.h"
#include "shell/platform/platform.h"
#include "shell/program/game_effects.h"
#include "shell/program/game_window.h"
#include "shell/program/main_loop.h"
#include "shell/program/player_facts.h"
#include "shell/program/record_keeper.h"
#include "shell/program/records_writer.h"

namespace {

using Clock = std::chrono::steady_clock;

void setCell(int column, int row, TileId tile) {
    gameState.board[cellIndex(column, row)] = tile;
}

// A fresh game in play at level 1 with an empty well and its panel shown,
// the square falling; `run` marks the game's result.
void startGame(int run) {
    const std::lock_guard lock(gameMutex());
    newGame();
    gameState.menuVisible = false;
    for (int column = kFirstWellColumn; column <= kLastWellColumn; ++column) {
        for (int row = kFirstWellRow; row <= kLastWellRow; ++row) {
            setCell(column, row, kEmptyTile);
        }
    }
    gameState.currentShape = 4;
    gameState.pieceColumn = 5;
    gameState.pieceRow = 2;
    gameState.linesCleared = static_cast<std::uint32_t>(10 + run);
    playSession.piecesPlaced = static_cast<std::uint32_t>(30 + run);
    playSession.playMilliseconds = static_cast<std::uint32_t>((90 + run) * 1000);
}

// A stack without a full row on rows 3 to 20 and the square in the top
// left corner, where its drop locks it at once. With `blocked`, three tiles
// in row 1 that every spawn overlaps: the lock ends the game. Without them
// the next piece enters: an ordinary drop over the same stack.
void layOutTheStack(bool blocked) {
    const std::lock_guard lock(gameMutex());
    for (int row = 3; row <= kLastWellRow; ++row) {
        for (int column = kFirstWellColumn; column < kLastWellColumn; ++column) {
            setCell(column, row, 5);
        }
    }
    for (int column = 5; column <= 7; ++column) {
        setCell(column, 1, blocked ? 5 : kEmptyTile);
    }
    gameState.pieceColumn = 1;
    gameState.pieceRow = 1;
}

// Takes the waiting events and answers and draws the frame of the state now,
// as the main loop does, then waits until it is on screen.
void presentFrame(RecordsWriter& records) {
    platform::Event event;
    while (platform::pollEvent(event)) {
        windowProc(event);
    }
    showStoredGames(records.takeAnswers());
    const PlaySnapshot snapshot = snapshotPlay();
    const FramePicture picture = pictureOf(snapshot.game, snapshot.session, overlayOf(snapshot));
    drawFrameOf(snapshot.game, snapshot.session, picture.overlay);
    platform::swapBuffers();
    glFinish();
    windowFrame().drawn(picture);
}

double millisecondsBetween(Clock::time_point start, Clock::time_point end) {
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// The times of one drop, in milliseconds: from the key's press to the end
// of the frame that shows it, and of that the key's handling alone.
struct DropTime {
    double toFrame = 0;
    double key = 0;
};

DropTime dropToFrame(RecordsWriter& records) {
    const Clock::time_point pressed = Clock::now();
    windowProc(platform::Event{platform::EventType::KeyDown, 0, 0, vk::Space});
    windowProc(platform::Event{platform::EventType::KeyUp, 0, 0, vk::Space});
    const Clock::time_point handled = Clock::now();
    presentFrame(records);
    return {millisecondsBetween(pressed, Clock::now()), millisecondsBetween(pressed, handled)};
}

struct Times {
    std::vector<DropTime> drop;
    std::vector<DropTime> gameOver;
};

// One run of each over the same stack: an ordinary drop, then the drop
// that ends the game, each from a frame of the state before it; the answer
// of the records writer is drawn before the next run.
void runOnce(RecordsWriter& records, int run, Times& times) {
    startGame(run);
    layOutTheStack(false);
    presentFrame(records);
    times.drop.push_back(dropToFrame(records));
    layOutTheStack(true);
    presentFrame(records);
    times.gameOver.push_back(dropToFrame(records));
    records.finish();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double worst(const std::vector<double>& values) {
    return *std::max_element(values.begin(), values.end());
}

std::vector<double> partOf(const std::vector<DropTime>& times, double DropTime::*part) {
    std::vector<double> values;
    values.reserve(times.size());
    for (const DropTime& time : times) {
        values.push_back(time.*part);
    }
    return values;
}

void report(const char* what, const std::vector<DropTime>& times) {
    const std::vector<double> toFrame = partOf(times, &DropTime::toFrame);
    const std::vector<double> key = partOf(times, &DropTime::key);
    std::printf(
        "%-22s median %6.2f ms   worst %6.2f ms   (key alone: median %5.2f ms, worst "
        "%5.2f ms; %zu runs)\n",
        what, median(toFrame), worst(toFrame), median(key), worst(key), times.size());
}

bool openGameWindow() {
    createTextFont();
    std::string problem;
    if (!platform::connectDisplay(problem) || !platform::startWindowSystem() ||
        !platform::createWindow("game-over-bench", kClientWidth, kClientHeight) ||
        !platform::createGlContext() || !platform::makeGlContextCurrent()) {
        std::fprintf(stderr, "game_over_frame_bench: no OpenGL window %s\n", problem.c_str());
        return false;
    }
    platform::showWindow();
    const platform::PixelSize drawable = platform::drawableSize();
    resizeScene(drawable.width, drawable.height);
    if (!prepareRenderer("data.xq")) {
        std::fprintf(stderr, "game_over_frame_bench: no usable data.xq\n");
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3 || chdir(argv[1]) != 0) {
        std::fprintf(stderr, "usage: game_over_frame_bench DIR-WITH-DATA.XQ [RUNS]\n");
        return 2;
    }
    const int runs = argc == 3 ? std::atoi(argv[2]) : 40;
    char scratch[] = "/tmp/game-over-bench-XXXXXX";
    if (mkdtemp(scratch) == nullptr) {
        return 1;
    }
    // Before any thread starts.
    setenv("XDG_DATA_HOME", scratch, 1);    // NOLINT(concurrency-mt-unsafe)
    setenv("XDG_CONFIG_HOME", scratch, 1);  // NOLINT(concurrency-mt-unsafe)
    if (!openGameWindow()) {
        return 1;
    }
    initGameState();
    setPanelVisible(true);
    loadPlayerRecords();
    Times times;
    // The first runs draw every text once; they are not counted.
    constexpr int kWarmUpRuns = 3;
    for (int run = 0; run < kWarmUpRuns + runs; ++run) {
        RecordsWriter records(playerRecordsStore(), platform::wakeEventLoop);
        connectGameEffects(records);
        Times warmUp;
        runOnce(records, run, run < kWarmUpRuns ? warmUp : times);
        disconnectGameEffects();
        presentFrame(records);
    }
    report("ordinary drop", times.drop);
    report("drop ending the game", times.gameOver);
    std::printf("game over - drop:      median %+6.2f ms\n",
                median(partOf(times.gameOver, &DropTime::toFrame)) -
                    median(partOf(times.drop, &DropTime::toFrame)));
    freeSounds();
    destroyGameWindow();
    std::filesystem::remove_all(scratch);
    return 0;
}
