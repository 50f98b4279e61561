// Frames drawn unthrottled with the game's real assets: the board scene in
// play, the menu scene and the help screen, each in a window of 800 x 600
// and in fullscreen-sized ones of 1920 x 1080 and 3840 x 2160, in one run;
// after the table, each larger frame's time as a ratio of the same screen's
// 800 x 600 frame. Beside the menu, its floor: the same polygons as one
// textured draw (BM_MenuQuadFloor), and the menu swapped onto the screen as
// the game presents it. Run under Xvfb on a screen that holds the largest window,
// from the folder that holds data.xq:
//   LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 3840x2160x24"
//       build/bench/frame_bench DATA_DIR
#include <benchmark/benchmark.h>

#include <GL/gl.h>
#include <malloc.h>
#include <unistd.h>

#include <cstddef>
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

// The menu over the board scene, every item shown, the scene turned.
GameState menuState() {
    GameState state = playState();
    state.menuVisible = true;
    state.menuBlink = {true, true, true, true};
    state.sceneSpin = 30.0f;
    return state;
}

// The screens of the frame tests.
void BM_BoardScene(benchmark::State& benchmarkState) {
    drawFrames(benchmarkState, playState());
}

void BM_MenuScene(benchmark::State& benchmarkState) {
    drawFrames(benchmarkState, menuState());
}

void BM_HelpScreen(benchmark::State& benchmarkState) {
    drawFrames(benchmarkState, helpState());
}

// What one frame sends to the rasteriser, read back through OpenGL's
// feedback mode: every polygon, in window coordinates with its depth, and
// the number of bitmaps and pixel rectangles (the text).
struct FrameGeometry {
    std::vector<std::vector<GLfloat>> polygons;  // x, y, z of each vertex
    int rectangles = 0;
};

FrameGeometry geometryOf(const GameState& state) {
    std::vector<GLfloat> buffer(1 << 22);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    drawFrameOf(state);
    const GLint used = glRenderMode(GL_RENDER);
    FrameGeometry geometry;
    for (GLint at = 0; at < used;) {
        const auto token = static_cast<GLint>(buffer[static_cast<std::size_t>(at++)]);
        switch (token) {
            case GL_POLYGON_TOKEN: {
                const auto count = static_cast<GLint>(buffer[static_cast<std::size_t>(at++)]);
                geometry.polygons.emplace_back(buffer.begin() + at,
                                               buffer.begin() + at + std::ptrdiff_t{3} * count);
                at += 3 * count;
                break;
            }
            case GL_BITMAP_TOKEN:
            case GL_DRAW_PIXEL_TOKEN:
            case GL_COPY_PIXEL_TOKEN:
                ++geometry.rectangles;
                at += 3;
                break;
            case GL_POINT_TOKEN:
                at += 3;
                break;
            case GL_LINE_TOKEN:
            case GL_LINE_RESET_TOKEN:
                at += 6;
                break;
            default:  // GL_PASS_THROUGH_TOKEN
                at += 1;
                break;
        }
    }
    return geometry;
}

// The frame's polygons again as one array of textured triangles drawn in
// one call, with one texture, the depth test and nothing else: the least
// the same renderer can spend on the same pixels.
struct QuadFloor {
    std::vector<GLfloat> vertices;   // x, y, z
    std::vector<GLfloat> texCoords;  // s, t
    GLuint texture = 0;
    std::size_t polygons = 0;

    explicit QuadFloor(const FrameGeometry& geometry) : polygons(geometry.polygons.size()) {
        static const GLfloat corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (const std::vector<GLfloat>& polygon : geometry.polygons) {
            const std::size_t count = polygon.size() / 3;
            for (std::size_t corner = 1; corner + 1 < count; ++corner) {
                for (const std::size_t vertex : {std::size_t{0}, corner, corner + 1}) {
                    vertices.insert(vertices.end(), polygon.begin() + 3 * vertex,
                                    polygon.begin() + 3 * vertex + 3);
                    texCoords.insert(texCoords.end(), corners[vertex % 4], corners[vertex % 4] + 2);
                }
            }
        }
        std::vector<GLubyte> pixels(std::size_t{64} * 64 * 3, 200);
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 64, 64, 0, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }
    ~QuadFloor() { glDeleteTextures(1, &texture); }

    void draw(const platform::PixelSize& size) const {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        glOrtho(0, size.width, 0, size.height, 0, -1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glBindTexture(GL_TEXTURE_2D, texture);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, vertices.data());
        glTexCoordPointer(2, GL_FLOAT, 0, texCoords.data());
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size() / 3));
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        glDisableClientState(GL_VERTEX_ARRAY);
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
    }
};

// The menu frame's polygons drawn as the floor above, beside BM_MenuScene.
void BM_MenuQuadFloor(benchmark::State& benchmarkState) {
    if (!openWindow(static_cast<int>(benchmarkState.range(0)),
                    static_cast<int>(benchmarkState.range(1)))) {
        benchmarkState.SkipWithError("no OpenGL window of that size, or no data.xq");
        return;
    }
    drawFrameOf(menuState());
    const FrameGeometry geometry = geometryOf(menuState());
    const QuadFloor floor(geometry);
    floor.draw(platform::drawableSize());
    glFinish();
    for (auto _ : benchmarkState) {
        floor.draw(platform::drawableSize());
        glFinish();
    }
    benchmarkState.counters["polygons"] = static_cast<double>(floor.polygons);
    benchmarkState.counters["text_rects"] = geometry.rectangles;
}

// The menu frame swapped onto the screen as the game presents it.
void BM_MenuSceneSwapped(benchmark::State& benchmarkState) {
    if (!openWindow(static_cast<int>(benchmarkState.range(0)),
                    static_cast<int>(benchmarkState.range(1)))) {
        benchmarkState.SkipWithError("no OpenGL window of that size, or no data.xq");
        return;
    }
    const GameState state = menuState();
    drawFrameOf(state);
    platform::swapBuffers();
    glFinish();
    for (auto _ : benchmarkState) {
        drawFrameOf(state);
        platform::swapBuffers();
        glFinish();
    }
}

// The game's own window, then the two fullscreen sizes.
void windowSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Args({800, 600})->Args({1920, 1080})->Args({3840, 2160});
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_BoardScene)->Apply(windowSizes);
BENCHMARK(BM_MenuScene)->Apply(windowSizes);
BENCHMARK(BM_HelpScreen)->Apply(windowSizes);
BENCHMARK(BM_MenuQuadFloor)->Apply(windowSizes);
BENCHMARK(BM_MenuSceneSwapped)->Args({800, 600})->Unit(benchmark::kMillisecond)->UseRealTime();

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

// Mesa allocates and frees a buffer of several MiB in every frame. In this
// process it lies at the top of the heap, which glibc hands back to the
// system and then faults in again, 1.2 ms of a 2.1 ms menu frame; in the
// game it does not. Keeping the top times frames as the game draws them.
void keepFreedHeapTop() {
    constexpr int kKeptHeapTop = 32 * 1024 * 1024;
    mallopt(M_TRIM_THRESHOLD, kKeptHeapTop);
    mallopt(M_MMAP_THRESHOLD, kKeptHeapTop);
}

}  // namespace

int main(int argc, char** argv) {
    keepFreedHeapTop();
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
