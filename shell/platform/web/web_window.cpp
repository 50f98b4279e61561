// The web port's window: the page's one canvas, sized to the page in device
// pixels, with a WebGL 1 context on which the renderer's calls are carried
// out (shell/webgl). The page presents a frame when its frame callback
// returns, so the swap has nothing to do.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <string>

#include "shell/platform/platform.h"
#include "shell/platform/web/web_events.h"
#include "shell/webgl/webgl_pipeline.h"

namespace {

EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
platform::PixelSize canvasSize;

EM_JS(void, setPageTitle, (const char* title), { document.title = UTF8ToString(title); });

}  // namespace

namespace platform {

bool connectDisplay(std::string&) {
    return true;
}

bool startWindowSystem() {
    return true;
}

bool createWindow(std::string_view title, int, int) {
    setPageTitle(std::string(title).c_str());
    canvasSize = web::fitCanvasToPage();
    return true;
}

bool acquireDrawingSurface() {
    return true;
}

bool setPixelFormat() {
    return true;
}

// Opaque, with a depth buffer; the buffer is kept after it is shown, so
// that what the page shows can be read back.
bool createGlContext() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.preserveDrawingBuffer = EM_TRUE;
    attributes.majorVersion = 1;
    attributes.minorVersion = 0;
    context = emscripten_webgl_create_context("#canvas", &attributes);
    return context > 0;
}

bool makeGlContextCurrent() {
    return emscripten_webgl_make_context_current(context) == EMSCRIPTEN_RESULT_SUCCESS &&
           startPipeline();
}

void showWindow() {
    web::listenToPage();
}

void swapBuffers() {}

void setFullscreen(bool fullscreen) {
    if (fullscreen) {
        emscripten_request_fullscreen("#canvas", EM_FALSE);
    } else {
        emscripten_exit_fullscreen();
    }
}

bool isFullscreen() {
    EmscriptenFullscreenChangeEvent status{};
    return emscripten_get_fullscreen_status(&status) == EMSCRIPTEN_RESULT_SUCCESS &&
           status.isFullscreen;
}

PixelSize drawableSize() {
    return canvasSize;
}

bool releaseGlContext() {
    return emscripten_webgl_make_context_current(0) == EMSCRIPTEN_RESULT_SUCCESS;
}

bool deleteGlContext() {
    if (context <= 0) {
        return true;
    }
    const bool deleted = emscripten_webgl_destroy_context(context) == EMSCRIPTEN_RESULT_SUCCESS;
    context = 0;
    return deleted;
}

bool releaseDrawingSurface() {
    return true;
}

bool destroyWindow() {
    return true;
}

bool stopWindowSystem() {
    return true;
}

}  // namespace platform
