// Frames drawn unthrottled at 800 x 600 with the game's real assets: the
// board scene in play, the menu scene and the help screen, in one run.
// Run under Xvfb from the folder that holds data.xq:
//   LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a build/bench/frame_bench DATA_DIR
#include <benchmark/benchmark.h>

#include <GL/gl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "game/game_state.h"
#include "game/piece_lifecycle.h"
#include "shell/game_window.h"
#include "shell/platform/platform.h"
#include "shell/renderer_assets.h"
#include "shell/scene.h"
#include "shell/text_overlay.h"

namespace {

// A game in progress: a ragged stack of settled cells under the piece.
GameState playingState() {
    initGameState();
    newGame();
    GameState state = gameState;
    state.menuVisible = false;
    for (int row = 12; row <= 20; ++row) {
        for (int column = 1; column <= 10; ++column) {
            if ((column * 7 + row * 3) % 5 != 0) {
                state.board[cellIndex(column, row)] = static_cast<TileId>(2 + (column + row) % 7);
            }
        }
    }
    return state;
}

void drawFrames(benchmark::State& benchmarkState, const GameState& state) {
    for (auto _ : benchmarkState) {
        drawFrameOf(state);
        glFinish();
    }
}

void BM_BoardScene(benchmark::State& benchmarkState) {
    drawFrames(benchmarkState, playingState());
}

void BM_MenuScene(benchmark::State& benchmarkState) {
    GameState state = playingState();
    state.menuVisible = true;
    state.menuBlink = {true, true, true, true};
    state.sceneSpin = 30.0f;
    drawFrames(benchmarkState, state);
}

void BM_HelpScreen(benchmark::State& benchmarkState) {
    GameState state = playingState();
    state.menuVisible = true;
    state.helpVisible = true;
    state.helpColour = {0.4f, 0.8f, 0.3f};
    state.helpAngles = {30.0f, 45.0f, 10.0f};
    state.helpShape = 3;
    drawFrames(benchmarkState, state);
}

BENCHMARK(BM_BoardScene)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MenuScene)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HelpScreen)->Unit(benchmark::kMillisecond)->UseRealTime();

bool openRenderer() {
    std::string displayProblem;
    return platform::connectDisplay(displayProblem) && platform::startWindowSystem() &&
           platform::createWindow("frame-bench", kClientWidth, kClientHeight) &&
           platform::createGlContext() && platform::makeGlContextCurrent() &&
           (resizeScene(kClientWidth, kClientHeight), prepareRenderer("data.xq"));
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (argc != 2 || chdir(argv[1]) != 0) {
        std::fprintf(stderr, "usage: frame_bench [benchmark options] DIR-WITH-DATA.XQ\n");
        return 2;
    }
    createTextFont();
    if (!openRenderer()) {
        std::fprintf(stderr, "frame_bench: no OpenGL window or no data.xq\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    freeSounds();
    destroyGameWindow();
    return 0;
}
