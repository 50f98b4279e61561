// Frames drawn unthrottled with the game's real assets: the board scene in
// play, the menu scene and the help screen, each in a window of 800 x 600
// and in fullscreen-sized ones of 1920 x 1080 and 3840 x 2160, in one run;
// after the table, each larger frame's time as a ratio of the same screen's
// 800 x 600 frame. Run under Xvfb on a screen that holds the largest window,
// from the folder that holds data.xq:
//   LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 3840x2160x24"
//       build/bench/frame_bench DATA_DIR
#include <benchmark/benchmark.h>

#include <GL/gl.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "shell/frame/renderer_assets.h"
#include "shell/frame/scene.h"
#include "shell/frame/text_overlay.h"
#include "shell/platform/platform.h"
#include "shell/program/game_window.h"
#include "tests/shell/sample_screens.h"

namespace {

platform::PixelSize openSize;

void closeWindow() {
    platform::releaseGlContext();
    platform::deleteGlContext();
    platform::destroyWindow();
}

// A window with a current context, the projection and the game's assets,
// at the size asked for; the window of another size is closed first.
bool openWindow(int width, int height) {
    if (openSize.width == width && openSize.height == height) {
        return true;
    }
    if (openSize.width != 0) {
        closeWindow();
        freeSounds();
        openSize = {};
    }
    if (!platform::createWindow("frame-bench", width, height) || !platform::createGlContext() ||
        !platform::makeGlContextCurrent()) {
        return false;
    }
    const platform::PixelSize drawable = platform::drawableSize();
    resizeScene(drawable.width, drawable.height);
    if (!prepareRenderer("data.xq")) {
        return false;
    }
    openSize = {width, height};
    return true;
}

// The window size comes as the benchmark's two arguments. One frame before
// the timing rasterises the text at the window's size.
void drawFrames(benchmark::State& benchmarkState, const GameState& state) {
    if (!openWindow(static_cast<int>(benchmarkState.range(0)),
                    static_cast<int>(benchmarkState.range(1)))) {
        benchmarkState.SkipWithError("no OpenGL window of that size, or no data.xq");
        return;
    }
    drawFrameOf(state);
    glFinish();
    for (auto _ : benchmarkState) {
        drawFrameOf(state);
        glFinish();
    }
}

// The screens of the frame tests.
void BM_BoardScene(benchmark::State& benchmarkState) {
    drawFrames(benchmarkState, playState());
}

void BM_MenuScene(benchmark::State& benchmarkState) {
    GameState state = playState();
    state.menuVisible = true;
    state.menuBlink = {true, true, true, true};
    state.sceneSpin = 30.0f;
    drawFrames(benchmarkState, state);
}

void BM_HelpScreen(benchmark::State& benchmarkState) {
    drawFrames(benchmarkState, helpState());
}

// The game's own window, then the two fullscreen sizes.
void windowSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Args({800, 600})->Args({1920, 1080})->Args({3840, 2160});
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_BoardScene)->Apply(windowSizes);
BENCHMARK(BM_MenuScene)->Apply(windowSizes);
BENCHMARK(BM_HelpScreen)->Apply(windowSizes);

// After the usual table, every frame of a larger window against the same
// screen's frame at 800 x 600, as a ratio of real times.
class SizeRatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // With repetitions the median, reported after the runs, stands.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (!run.error_occurred && (run.run_type == Run::RT_Iteration || median)) {
                times_[run.run_name.function_name][run.run_name.args] = run.GetAdjustedRealTime();
            }
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& [screen, bySize] : times_) {
            const auto unscaled = bySize.find("800/600");
            if (unscaled == bySize.end()) {
                continue;
            }
            for (const auto& [size, time] : bySize) {
                if (size != unscaled->first) {
                    std::printf("%-16s %-10s / 800/600: %.2f\n", screen.c_str(), size.c_str(),
                                time / unscaled->second);
                }
            }
        }
    }

  private:
    // Real time per frame by screen and by window size ("WIDTH/HEIGHT").
    std::map<std::string, std::map<std::string, double>> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (argc != 2 || chdir(argv[1]) != 0) {
        std::fprintf(stderr, "usage: frame_bench [benchmark options] DIR-WITH-DATA.XQ\n");
        return 2;
    }
    createTextFont();
    std::string problem;
    if (!platform::connectDisplay(problem) || !platform::startWindowSystem() ||
        !openWindow(kClientWidth, kClientHeight)) {
        std::fprintf(stderr, "frame_bench: no OpenGL window or no data.xq %s\n", problem.c_str());
        return 1;
    }
    SizeRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    freeSounds();
    destroyGameWindow();
    return 0;
}
