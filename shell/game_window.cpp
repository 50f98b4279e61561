/*
 * Builds the window and its context from an ordered table of steps and stops at the first that
 * fails. A window system that does not start is only reported; a later failure first runs the
 * whole teardown, then shows its message. The renderer is prepared last, since it comes after the
 * context is current and the projection is set.
 */
#include "shell/game_window.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <string_view>

#include "shell/messages.h"
#include "shell/platform/platform.h"
#include "shell/renderer_assets.h"

namespace {

constexpr std::string_view kTitle = "Blokrin";

// run answers false on failure, and failure is the text then shown.
struct CreationStep {
    bool (*run)();
    std::string_view failure;
};

bool openWindow() {
    return platform::createWindow(kTitle, kClientWidth, kClientHeight);
}

// Steps after the window system is up: each failure is undone before its
// message is shown, so the box stands alone on the screen.
constexpr CreationStep kCreationSteps[] = {
    {openWindow, messages::kWindowFailed},
    {platform::acquireDrawingSurface, messages::kSurfaceFailed},
    {platform::setPixelFormat, messages::kPixelFormatFailed},
    {platform::createGlContext, messages::kContextFailed},
    {platform::makeGlContextCurrent, messages::kActivateFailed},
};

void reportProblem(std::string_view text) {
    platform::showMessageBox(messages::kCaptionProblems, text);
}

void failAfterTeardown(std::string_view caption, std::string_view text) {
    destroyGameWindow();
    platform::showMessageBox(caption, text);
}

}  // namespace

bool createGameWindow(const char* archivePath) {
    if (!platform::startWindowSystem()) {
        reportProblem(messages::kRegisterFailed);
        return false;
    }
    for (const CreationStep& step : kCreationSteps) {
        if (!step.run()) {
            failAfterTeardown(messages::kCaptionProblems, step.failure);
            return false;
        }
    }
    platform::showWindow();
    // resizeScene makes GL calls, which need the context that the last creation step made current.
    resizeScene(kClientWidth, kClientHeight);
    // The null test comes first, so prepareRenderer is not called with a null path.
    if (archivePath == nullptr || !prepareRenderer(archivePath)) {
        failAfterTeardown(messages::kCaptionWarning, messages::kRendererFailed);
        return false;
    }
    return true;
}

void destroyGameWindow() {
    // The order reverses that of creation: the context stops being current before it is deleted,
    // and the window outlives its drawing surface. A step that fails is reported and the next one
    // still runs, so one failure does not keep the rest from being let go.
    if (!platform::releaseGlContext()) {
        reportProblem(messages::kReleaseContextFailed);
    }
    if (!platform::deleteGlContext()) {
        reportProblem(messages::kDeleteContextFailed);
    }
    if (!platform::releaseDrawingSurface()) {
        reportProblem(messages::kReleaseSurfaceFailed);
    }
    if (!platform::destroyWindow()) {
        reportProblem(messages::kDestroyWindowFailed);
    }
    if (!platform::stopWindowSystem()) {
        reportProblem(messages::kUnregisterFailed);
    }
}

void resizeScene(int width, int height) {
    // A minimised window can have height 0, which would make the aspect ratio below a division by
    // zero. At 800 x 600 the ratio is 4/3.
    if (height == 0) {
        height = 1;
    }
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45.0, static_cast<double>(width) / static_cast<double>(height), 0.1, 100.0);
    // Text drawing expects model-view to be the current matrix mode, so the projection must not
    // stay selected.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}
