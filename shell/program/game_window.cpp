#include "shell/program/game_window.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "shell/frame/renderer_assets.h"
#include "shell/frame/scene_layout.h"
#include "shell/frame/text_overlay.h"
#include "shell/platform/platform.h"
#include "shell/texts/interface_texts.h"

namespace {

constexpr std::string_view kTitle = "Blokrin";

struct CreationStep {
    bool (*run)();
    Text failure;
    // What the step does, for the line on standard error.
    const char* action;
};

WindowOptions windowOptions;

bool openWindow() {
    return platform::createWindow(kTitle, windowOptions.width, windowOptions.height);
}

// Steps after the window system is up: each failure is undone before its
// message is shown, so the box stands alone on the screen.
constexpr CreationStep kCreationSteps[] = {
    {openWindow, Text::WindowFailed, "creating the window"},
    {platform::acquireDrawingSurface, Text::SurfaceFailed, "getting its drawing surface"},
    {platform::setPixelFormat, Text::PixelFormatFailed, "setting its pixel format"},
    {platform::createGlContext, Text::ContextFailed, "creating its OpenGL context"},
    {platform::makeGlContextCurrent, Text::ActivateFailed, "activating its OpenGL context"},
};

// The box names no size, yet the size asked for is the likeliest cause when
// a display or driver cannot make the window: one line says which it was.
void reportFailedStep(const CreationStep& step) {
    std::fprintf(stderr, "calvex: cannot make a window of %dx%d: %s failed\n", windowOptions.width,
                 windowOptions.height, step.action);
}

void reportProblem(Text failure) {
    platform::showMessageBox(text(Text::CaptionProblems), text(failure));
}

void failAfterTeardown(std::string_view caption, std::string_view text) {
    destroyGameWindow();
    platform::showMessageBox(caption, text);
}

}  // namespace

bool createGameWindow(const XQArchive* archive, const WindowOptions& window,
                      std::string_view dataProblem) {
    windowOptions = window;
    if (!platform::startWindowSystem()) {
        reportProblem(Text::RegisterFailed);
        return false;
    }
    for (const CreationStep& step : kCreationSteps) {
        if (!step.run()) {
            reportFailedStep(step);
            failAfterTeardown(text(Text::CaptionProblems), text(step.failure));
            return false;
        }
    }
    if (window.fullscreen) {
        platform::setFullscreen(true);
    }
    platform::showWindow();
    const platform::PixelSize drawable = platform::drawableSize();
    resizeScene(drawable.width, drawable.height);
    if (archive == nullptr || !prepareRenderer(archive)) {
        std::string failure(text(Text::RendererFailed));
        if (!dataProblem.empty()) {
            failure += "\n" + std::string(dataProblem);
        }
        failAfterTeardown(text(Text::CaptionWarning), failure);
        return false;
    }
    return true;
}

void destroyGameWindow() {
    if (!platform::releaseGlContext()) {
        reportProblem(Text::ReleaseContextFailed);
    }
    if (!platform::deleteGlContext()) {
        reportProblem(Text::DeleteContextFailed);
    }
    if (!platform::releaseDrawingSurface()) {
        reportProblem(Text::ReleaseSurfaceFailed);
    }
    if (!platform::destroyWindow()) {
        reportProblem(Text::DestroyWindowFailed);
    }
    if (!platform::stopWindowSystem()) {
        reportProblem(Text::UnregisterFailed);
    }
}

void resizeScene(int width, int height) {
    const SceneLayout layout = layoutScene(width, height);
    glViewport(layout.x, layout.y, layout.width, layout.height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45.0, static_cast<double>(kSceneWidth) / static_cast<double>(kSceneHeight), 0.1,
                   100.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // A minimised window draws nothing; its text keeps the size it had.
    if (layout.scale > 0.0) {
        setTextScale(layout.scale);
    }
}
